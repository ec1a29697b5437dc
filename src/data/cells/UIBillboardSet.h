#pragma once
// A billboard as an effect row describes it: icon, name, description and the side of the followed
// object it points from.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/TranslatedString.h"

struct JsonStruct;
class ImagePath;

class UIBillboardSet {
public:
    REFLECTED(UIBillboardSet);

    std::shared_ptr<ImagePath> Icon;
    TranslatedStringPtr Name;
    TranslatedStringPtr Desc;
    std::string Side;  // the name of an EBillboardSide value ("LeftTop")

    // [image path, name key, description key, side name]; none when the cell is no array.
    static std::shared_ptr<UIBillboardSet> __Create(const JsonStruct& info);
};
