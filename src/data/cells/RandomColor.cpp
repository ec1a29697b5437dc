#include "data/cells/RandomColor.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Random.h"

void RandomColor::Reflect(ClassBuilder<RandomColor>& r) {
    REFLECT_FIELDS(r, Color1, Color2);
    r.Create(&RandomColor::__Create);
}
REGISTER_REFLECTED(RandomColor);

std::shared_ptr<RandomColor> RandomColor::__Create(const JsonStruct& info) {
    auto color = std::make_shared<RandomColor>();
    if (info.IsArray()) {
        color->Color1 = CellConvert::HexToColor(info[0].TextForm());
        color->Color2 = CellConvert::HexToColor(info[1].TextForm());
        return color;
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    color->Color1 = CellConvert::HexToColor(*plain);
    color->Color2 = color->Color1;
    return color;
}

platform::Color RandomColor::GetValue() const {
    if (Color1 == Color2) return Color1;
    return platform::Color::Lerp(Color1, Color2, platform::Random::value());
}
