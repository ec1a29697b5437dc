/*
 * Reads a float range from a cell and draws from it, asking both ends for their Value at each draw
 * so that derived ends count as they stand.
 */
#include "data/RandomFloat.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Random.h"

void RandomFloat::Reflect(ClassBuilder<RandomFloat>& r) {
    REFLECT_FIELDS(r, Min, Max);
    r.Create(&RandomFloat::__Create);
}
REGISTER_REFLECTED(RandomFloat);

float RandomFloat::GetValue() const {
    float min = Min ? Min->Value() : 0.0f;
    float max = Max ? Max->Value() : 0.0f;
    // Equal or reversed ends need no draw: 5 and 2 give 5.
    if (min >= max) return min;
    return platform::Random::Range(min, max);
}

bool RandomFloat::IsNotRandom() const {
    if (MyFloat::OpEqual(Min, Max)) return true;
    return CellConvert::Approximately(Min ? Min->Value() : 0.0f, Max ? Max->Value() : 0.0f);
}

std::shared_ptr<RandomFloat> RandomFloat::__Create(const JsonStruct& info) {
    if (info.IsArray()) {
        MyFloatPtr min = MyFloat::__Create(info[0]);
        // With one element both ends are the same object, so changing one changes the other.
        MyFloatPtr max = info.Count() == 1 ? min : MyFloat::__Create(info[1]);
        return std::make_shared<RandomFloat>(min, max);
    }
    auto plain = info.PlainText();
    // An empty cell gives no range rather than one from 0 to 0.
    if (!plain || plain->empty()) return nullptr;
    return std::make_shared<RandomFloat>(MyFloat::__Create(info), MyFloat::__Create(info));
}
