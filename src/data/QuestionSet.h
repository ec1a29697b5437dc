#pragma once
// A question shown by the event screen: its text and an optional icon.
#include <memory>

#include "core/Reflected.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"

struct JsonStruct;

class QuestionSet {
public:
    REFLECTED(QuestionSet);
    virtual ~QuestionSet() = default;

    TranslatedStringPtr Desc;
    std::shared_ptr<ImagePath> Icon;

    // The icon's picture, or none.
    const platform::Sprite* IconSprite() const;
    // Array cells only: [text key, image path].
    static std::shared_ptr<QuestionSet> __Create(const JsonStruct& info);
};
