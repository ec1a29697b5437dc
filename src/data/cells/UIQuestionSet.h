#pragma once
// A question an effect asks the player: title, icon, message, one label per button and the effect
// each button runs.
#include <memory>
#include <vector>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"

struct JsonStruct;
class ImagePath;

class UIQuestionSet {
public:
    REFLECTED(UIQuestionSet);

    TranslatedStringPtr Title;
    std::shared_ptr<ImagePath> Icon;
    TranslatedStringPtr Message;
    std::vector<TranslatedStringPtr> Labels;
    std::vector<MyStringPtr> Effects;

    // [title, icon, message, labels, effects]; with exactly four elements the title is left out
    // ([icon, message, labels, effects]) and is the empty text. None when the cell is no array.
    static std::shared_ptr<UIQuestionSet> __Create(const JsonStruct& info);
};
