/*
 * Turns a colour cell into a pair of end colours and draws a single tint from that pair. Reading
 * fills both ends even when the cell names one colour, so drawing needs no case for a missing end.
 */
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

std::shared_ptr<RandomColor> RandomColor::Get(platform::Color c1, platform::Color c2) {
    auto color = std::make_shared<RandomColor>();
    color->Color1 = c1;
    color->Color2 = c2;
    return color;
}

platform::Color RandomColor::GetValue() const {
    // Equal within the engine's tolerance, as four-component vectors.
    platform::Color d = Color1 - Color2;
    // The squared distance is tested, so no square root is needed. A difference of 1/255 in one
    // channel gives about 0.000015, well above the limit, and still blends.
    if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f) return Color1;
    // One draw serves all four channels, so the result lies on the straight line between the two
    // colours, alpha included.
    return platform::Color::Lerp(Color1, Color2, platform::Random::value());
}
