#include "data/ColumnBounds.h"

#include <any>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/DataError.h"
#include "data/IConfigBase.h"
#include "data/ItemConfigBase.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyOpeFloat.h"
#include "data/MyOpeInt.h"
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
        // Counts that loop or make objects once per unit: a sequence step, a shot, a chain link, a
        // repeat of an effect, a pulse of a bar.
        {"ConfigGlobalSetting", "TriggerBuffIconCount", 0, 99, false},
        {"ConfigGlobalSetting", "MaxTriggeredBuffsInOneFrame", 0, 9999, false},
        {"ConfigGlobalSetting", "WhiteHoleExplosionShakeNum", 0, 99, false},
        {"ConfigGlobalSetting", "CriticalStrikerShakeNum", 0, 99, false},
        {"ConfigGlobalSetting", "CountOfSpecializations", 0, 99, false},
        {"ConfigGlobalSetting", "CountOfMaxShowProfessions", 0, 99, false},
        {"ConfigGlobalSetting", "AwakeEventBonusTechCount", 0, 99, false},
        {"ConfigGlobalSetting", "MaxCountOfPlayingTheSameSFXAtOneFrame", 0, 99, false},
        {"ConfigWeapon", "Ammo", 0, 99, false},
        {"ConfigWeapon", "MaxChainCount", 0, 99, false},
        {"ConfigProjectile", "PathResolution", 0, 999, false},
        {"ConfigAirDrop", "PathResolution", 0, 999, false},
        {"ConfigCard", "EffectsLoopTimes", 0, 99, false},
        {"ConfigCard", "CardCostCount", 0, 99, false},
        {"ConfigEffect", "ExtraLoopTimes", 0, 99, false},
        {"ConfigEffect", "PredictTimes", 0, 99, false},
        {"ConfigEffect", "FetchCardsFromExhaustPile", -99, 99, false},
        {"ConfigBuff", "LoopTimes", 0, 99, false},
        {"ConfigBuff", "MaxStackCount", -9999, 9999, false},
        {"ConfigBuff", "MinStackCount", -9999, 9999, false},
        {"ConfigBuff", "MaxCoexistCount", 0, 99, false},
        {"ConfigWorldEnhancement", "LoopTimes", 0, 99, false},
        {"ConfigWorldEnhancement", "MaxStackCount", -9999, 9999, false},
        {"ConfigWorldEnhancement", "MinStackCount", -9999, 9999, false},
        {"ConfigWorldEnhancement", "MaxCoexistCount", 0, 99, false},
        {"ConfigBandwidth", "FadeInBlinkCount", 0, 99, false},
        {"ConfigBandwidth", "FadeOutBlinkCount", 0, 99, false},
        // Background checks that may run far apart, and the game's speed while a slow motion lasts.
        {"ConfigGlobalSetting", "AutoGCTimeInterval", 0, 3600, false},
        {"ConfigGlobalSetting", "SLCheckTime", 0, 3600, false},
        {"ConfigVFX", "SlowMotionTimeScale", 0, 100, false},
    };
    return bounds;
}

namespace {
std::multiset<const IConfigBase*> s_checkOnlyTables;
// Set while the rows of a table under a CheckOnly are checked.
bool s_checkOnly = false;
}  // namespace

CheckOnly::CheckOnly(const IConfigBase* table) : m_table(table) {
    s_checkOnlyTables.insert(table);
}
CheckOnly::~CheckOnly() {
    s_checkOnlyTables.erase(s_checkOnlyTables.find(m_table));
}
bool IsCheckOnly(const IConfigBase* table) {
    return s_checkOnlyTables.count(table) > 0;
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

// The field's value against the bound; the row's place is only written out for a value outside it.
void CheckValue(ItemConfigBase& row, const TypeDesc& type, void* obj, const MemberDesc& member, const Bound& bound,
                const std::string& path, const std::any& value) {
    double number = 0;
    if (!NumberOf(value, number)) return;
    if (number >= bound.min && number <= bound.max) return;
    const std::string where = fmt::format("{}: row \"{}\", column \"{}\"", path, row.ID, bound.column);
    if (std::isnan(number)) throw DataError(where + ": the value is not a number");
    if (number < bound.min && bound.refuseBelowMin)
        throw DataError(fmt::format("{}: {} is below {}", where, number, bound.min));
    if (s_checkOnly) return;
    double kept = number < bound.min ? bound.min : bound.max;
    platform::Log::Warning(fmt::format("{}: {} is {} {}; {} is taken", where, number,
                                       number < bound.min ? "below" : "above", kept, kept));
    type.Set(obj, member, Replaced(value, kept));
}

void CheckRow(ItemConfigBase& row, const Bound& bound, const std::string& path) {
    const TypeDesc* type = FieldRegistry::Get().Find(typeid(row));
    const MemberDesc* member = type ? type->FindField(bound.column) : nullptr;
    if (!member || !member->set) return;
    void* obj = dynamic_cast<void*>(&row);
    CheckValue(row, *type, obj, *member, bound, path, type->Get(obj, *member));
}
}  // namespace

namespace {
// Whole numbers beyond this are no count, amount or cost a player meets, and two of them added or a
// few multiplied still fit an int: damage, records and scores stay exact.
constexpr double kWholeLimit = 999999;

// A derived value is worked out anew on every read from what it refers to: it is not a number the
// cell itself holds.
bool HoldsWholeNumber(const std::any& value) {
    if (auto* i = std::any_cast<MyIntPtr>(&value)) return *i && !std::dynamic_pointer_cast<MyOpeInt>(*i);
    return std::any_cast<int>(&value);
}

bool HoldsFraction(const std::any& value) {
    if (auto* f = std::any_cast<MyFloatPtr>(&value)) return *f && !std::dynamic_pointer_cast<MyOpeFloat>(*f);
    return std::any_cast<float>(&value);
}

bool NameHasAny(const std::string& name, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// The bounds of a fraction column by what its name says it is. Durations and waits are what a
// battle waits through; factors multiply amounts that are then taken as whole numbers.
std::pair<double, double> FractionBounds(const std::string& column) {
    if (NameHasAny(column, {"Duration", "Duraion", "Delay", "Wait", "Interval", "Period", "Time"}) &&
        !column.ends_with("Times"))
        return {0, 10};
    if (NameHasAny(column, {"Speed", "Velocity"})) return {0, 99999};
    if (NameHasAny(column, {"Factor", "Ratio", "Multiplier", "Scale", "Efficiency", "Discount", "Probability",
                            "Possibility", "Chance", "Alpha", "Volume", "Pitch", "Decay"}))
        return {-10000, 10000};
    return {-kWholeLimit, kWholeLimit};
}

bool HoldsNumberType(std::type_index type) {
    return type == typeid(MyIntPtr) || type == typeid(MyFloatPtr) || type == typeid(int) || type == typeid(float);
}

// A settable field of a row type that no bound above names, with the bounds its name gives it
// should it hold a fraction.
struct GeneralField {
    const MemberDesc* member;
    std::pair<double, double> fractionBounds;
};

// The general fields of each table's row type: the same for every row, and the same every time the
// table is read, so each list is worked out once for the process (row types are never unregistered).
const std::vector<GeneralField>& GeneralFieldsOf(const std::string& table, const TypeDesc* type) {
    static std::map<std::pair<std::string, const TypeDesc*>, std::vector<GeneralField>, std::less<>> lists;
    auto key = std::make_pair(table, type);
    auto found = lists.find(key);
    if (found != lists.end()) return found->second;
    std::vector<GeneralField> fields;
    for (const MemberDesc* member : type->Fields()) {
        if (!member->set || member->name.starts_with("__")) continue;
        // A field holds exactly its declared type, so only number fields can ever be out of bounds;
        // reading the others (lists, records) for every row only copied them.
        if (!HoldsNumberType(member->valueType)) continue;
        bool named = false;
        for (const Bound& bound : Bounds())
            named = named || (table == bound.table && member->name == bound.column);
        if (!named) fields.push_back({member, FractionBounds(member->name)});
    }
    return lists.emplace(std::move(key), std::move(fields)).first->second;
}

// Every whole-number and fraction column that no bound above names gets the general one of its kind.
void CheckGeneralBounds(ItemConfigBase& row, const std::string& table, const std::string& path) {
    const TypeDesc* type = FieldRegistry::Get().Find(typeid(row));
    if (!type) return;
    void* obj = dynamic_cast<void*>(&row);
    for (const GeneralField& field : GeneralFieldsOf(table, type)) {
        const MemberDesc& member = *field.member;
        std::any value = type->Get(obj, member);
        if (HoldsWholeNumber(value)) {
            CheckValue(row, *type, obj, member, Bound{"", member.name.c_str(), -kWholeLimit, kWholeLimit, false},
                       path, value);
        } else if (HoldsFraction(value)) {
            auto [min, max] = field.fractionBounds;
            CheckValue(row, *type, obj, member, Bound{"", member.name.c_str(), min, max, false}, path, value);
        }
    }
}
}  // namespace

void ApplyToRow(ItemConfigBase& row, const std::string& table, const std::string& path) {
    for (const Bound& bound : Bounds())
        if (table == bound.table) CheckRow(row, bound, path);
    CheckGeneralBounds(row, table, path);
}

void Apply(IConfigBase& table, const std::string& path) {
    struct Quiet {
        bool was = s_checkOnly;
        ~Quiet() { s_checkOnly = was; }
    } quiet;
    s_checkOnly = IsCheckOnly(&table);
    auto each = [&](auto check) {
        for (std::size_t i = 0; i < table.Count(); ++i)
            if (auto row = table.ItemAt(i)) check(*row);
        if (auto row = table.DefaultItem()) check(*row);
    };
    for (const Bound& bound : Bounds())
        if (table.ConfigName == bound.table) each([&](ItemConfigBase& row) { CheckRow(row, bound, path); });
    each([&](ItemConfigBase& row) { CheckGeneralBounds(row, table.ConfigName, path); });
}

}  // namespace ColumnBounds
