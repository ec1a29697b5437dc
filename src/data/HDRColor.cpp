/*
 * Makes a colour with an intensity from an array cell and multiplies the two on each GetValue
 * call, so a changed intensity shows at the next read.
 */
#include "data/HDRColor.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void HDRColor::Reflect(ClassBuilder<HDRColor>& r) {
    REFLECT_FIELDS(r, Color, Intensity);
    r.Create(&HDRColor::__Create);
}
REGISTER_REFLECTED(HDRColor);

platform::Vector4 HDRColor::GetValue() const {
    // Without an intensity object the factor is 0, which makes all components zero.
    float k = Intensity ? Intensity->Value() : 0.0f;
    return {Color.r * k, Color.g * k, Color.b * k, Color.a * k};
}

std::shared_ptr<HDRColor> HDRColor::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<HDRColor>();
    result->Color = CellConvert::MyChangeType<platform::Color>(info[0]);
    result->Intensity = MyFloat::__Create(info[1]);
    return result;
}
