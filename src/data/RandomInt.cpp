/*
 * Reads an integer range from a cell and draws from it, asking both ends for their Value at each
 * draw.
 */
#include "data/RandomInt.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Random.h"

void RandomInt::Reflect(ClassBuilder<RandomInt>& r) {
    REFLECT_FIELDS(r, Min, Max);
    r.Create(&RandomInt::__Create);
}
REGISTER_REFLECTED(RandomInt);

int RandomInt::GetValue() const {
    int min = Min ? Min->Value() : 0;
    int max = Max ? Max->Value() : 0;
    if (min >= max) return min;
    // The engine's range excludes its upper end.
    long long upper = static_cast<long long>(max) + 1;
    // Only max = 2147483647 gets in here, as one more does not fit an int.
    if (upper > 2147483647LL) return platform::Random::Range(min, max);
    // For 1 and 3 this asks for 1 to 4 and draws 1, 2 or 3.
    return platform::Random::Range(min, static_cast<int>(upper));
}

std::shared_ptr<RandomInt> RandomInt::__Create(const JsonStruct& info) {
    if (info.IsArray()) {
        MyIntPtr min = MyInt::__Create(info[0]);
        MyIntPtr max = info.Count() == 1 ? min : MyInt::__Create(info[1]);
        return std::make_shared<RandomInt>(min, max);
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    // The cell is converted once for each end.
    return std::make_shared<RandomInt>(MyInt::__Create(info), MyInt::__Create(info));
}
