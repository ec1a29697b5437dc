#include "data/ColumnBounds.h"

#include <any>
#include <cmath>
#include <limits>
#include <memory>

#include "core/FieldRegistry.h"
#include "data/DataError.h"
#include "data/IConfigBase.h"
#include "data/ItemConfigBase.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"

namespace ColumnBounds {

const std::vector<Bound>& Bounds() {
    constexpr double kNoMax = std::numeric_limits<double>::infinity();
    // Health and shields: a bar draws one division line per step of at most 1000 points.
    // Movement and sight are radii of cell rings; limits and slots are counts of pips, cards and slots.
    static const std::vector<Bound> bounds = {
        {"ConfigHexCell", "PassCost", 0, kNoMax, true},
        {"ConfigUnit", "Health", 0, 99999, false},
        {"ConfigUnit", "Shield", 0, 99999, false},
        {"ConfigUnit", "Speed", 0, 99, false},
        {"ConfigUnit", "ViewRadius", 0, 99, false},
        {"ConfigPlayer", "StartExtraBandwidthLimit", -99, 99, false},
        {"ConfigPlayer", "StartExtraHandLimit", -99, 99, false},
        {"ConfigProfession", "Health", 0, 99999, false},
        {"ConfigProfession", "StartExtraBandwidthLimit", -99, 99, false},
        {"ConfigProfession", "StartExtraHandLimit", -99, 99, false},
        {"ConfigGlobalSetting", "TestInitAlertLevelThreshold", -999999, 999999, false},
        {"ConfigCardRank", "AttachmantSlotCount", 0, 99, false},
        {"ConfigCard", "ExtraAttachmantSlotCount", 0, 99, false},
    };
    return bounds;
}

namespace {
// The cell's number, or none when the field holds no number (an unset value, another type).
bool NumberOf(const std::any& value, double& out) {
    if (auto* i = std::any_cast<MyIntPtr>(&value)) {
        if (!*i) return false;
        out = (*i)->Value();
        return true;
    }
    if (auto* f = std::any_cast<MyFloatPtr>(&value)) {
        if (!*f) return false;
        out = (*f)->Value();
        return true;
    }
    if (auto* i = std::any_cast<int>(&value)) return out = *i, true;
    if (auto* f = std::any_cast<float>(&value)) return out = *f, true;
    return false;
}

// The same kind of value holding `number`; a new object, so a shared constant keeps its own value.
std::any Replaced(const std::any& value, double number) {
    if (std::any_cast<MyIntPtr>(&value)) return MyInt::From(static_cast<int>(number));
    if (std::any_cast<MyFloatPtr>(&value)) return MyFloat::From(static_cast<float>(number));
    if (std::any_cast<int>(&value)) return static_cast<int>(number);
    return static_cast<float>(number);
}

void CheckRow(ItemConfigBase& row, const Bound& bound, const std::string& path) {
    const TypeDesc* type = FieldRegistry::Get().Find(typeid(row));
    const MemberDesc* member = type ? type->FindField(bound.column) : nullptr;
    if (!member || !member->set) return;
    void* obj = dynamic_cast<void*>(&row);
    std::any value = type->Get(obj, *member);
    double number = 0;
    if (!NumberOf(value, number)) return;
    const std::string where = fmt::format("{}: row \"{}\", column \"{}\"", path, row.ID, bound.column);
    if (std::isnan(number)) throw DataError(where + ": the value is not a number");
    if (number < bound.min && bound.refuseBelowMin)
        throw DataError(fmt::format("{}: {} is below {}", where, number, bound.min));
    if (number >= bound.min && number <= bound.max) return;
    double kept = number < bound.min ? bound.min : bound.max;
    platform::Log::Warning(fmt::format("{}: {} is {} {}; {} is taken", where, number,
                                       number < bound.min ? "below" : "above", kept, kept));
    type->Set(obj, *member, Replaced(value, kept));
}
}  // namespace

void Apply(IConfigBase& table, const std::string& path) {
    for (const Bound& bound : Bounds()) {
        if (table.ConfigName != bound.table) continue;
        for (std::size_t i = 0; i < table.Count(); ++i)
            if (auto row = table.ItemAt(i)) CheckRow(*row, bound, path);
        if (auto row = table.DefaultItem()) CheckRow(*row, bound, path);
    }
}

}  // namespace ColumnBounds
