#pragma once
// A colour with an intensity, used as a material colour that may glow.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "platform/engine/Math.h"

struct JsonStruct;

class HDRColor {
public:
    REFLECTED(HDRColor);
    virtual ~HDRColor() = default;

    platform::Color Color = platform::Color::white();
    MyFloatPtr Intensity = std::make_shared<MyFloat>();

    // All four components (alpha included) multiplied by the current intensity.
    platform::Vector4 GetValue() const;
    // Array cells only: [colour text, number]; any other cell gives none.
    static std::shared_ptr<HDRColor> __Create(const JsonStruct& info);
};
