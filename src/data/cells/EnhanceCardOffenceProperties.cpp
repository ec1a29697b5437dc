/*
 * Reads a change to a card's bonuses and applies it to a record in place. Calculate passes each
 * pair of fields through Combine, which picks the arithmetic from the operator text.
 */
#include "data/cells/EnhanceCardOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void EnhanceCardOffenceProperties::Reflect(ClassBuilder<EnhanceCardOffenceProperties>& r) {
    REFLECT_FIELDS(r, Property, Operator);
    r.Create(&EnhanceCardOffenceProperties::__Create);
}
REGISTER_REFLECTED(EnhanceCardOffenceProperties);

std::shared_ptr<EnhanceCardOffenceProperties> EnhanceCardOffenceProperties::__Create(const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto enhance = std::make_shared<EnhanceCardOffenceProperties>();
    // This reader turns a non-array element into a record of zeros, so Property is set whenever
    // __Create returns a setting.
    enhance->Property = CardOffenceProperties::__Create(info[0]);
    enhance->Operator = MyString::__Create(info[1]);
    return enhance;
}

namespace {
// One template serves both the int and the float pointers, using the operators defined for those
// types. An unknown operator returns the left operand, so the target keeps its own pointer.
template <class Ptr>
Ptr Combine(const std::string& op, const Ptr& a, const Ptr& b) {
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") return a / b;
    return a;
}
}  // namespace

void EnhanceCardOffenceProperties::Calculate(CardOffenceProperties& target) const {
    // Covers a setting that was built without __Create and has no record.
    if (!Property) return;
    const std::string op = MyString::ToText(Operator);
    // The target is the left operand, which matters for "-" and "/". The result is assigned to the
    // field, so a clone that shared the old value object keeps it.
    target.ExtraDamage = Combine(op, target.ExtraDamage, Property->ExtraDamage);
    target.DamageMultiplier = Combine(op, target.DamageMultiplier, Property->DamageMultiplier);
    target.CriticalChance = Combine(op, target.CriticalChance, Property->CriticalChance);
    target.CriticalDamageMultiplier = Combine(op, target.CriticalDamageMultiplier, Property->CriticalDamageMultiplier);
    target.MultiCastCount = Combine(op, target.MultiCastCount, Property->MultiCastCount);
    target.MultiCastChance = Combine(op, target.MultiCastChance, Property->MultiCastChance);
}
