#pragma once
// Row reading shared by the prediction walk and its texts: cell values with their empty-cell
// defaults, rows that fall back to the table's default row with one error line per prediction, and
// the weapons a prediction makes for itself.
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/queries/QueryText.h"
#include "platform/engine/Math.h"

class Card;
class HexCell;
class ItemConfigEffect;
class Player;
class Unit;
class Weapon;

namespace effect_prediction {

inline int IntOr(const MyIntPtr& v, int fallback) { return v ? v->Value() : fallback; }
inline float FloatOr(const MyFloatPtr& v, float fallback) { return v ? v->Value() : fallback; }
inline std::string Text(const MyStringPtr& v) { return v ? v->Value() : std::string(); }
inline std::string TextAt(const std::vector<MyStringPtr>& list, std::size_t i) {
    return i < list.size() ? Text(list[i]) : std::string();
}
using query_text::Texts;

// Logs that the table lacks the id, once until the next prediction starts.
void ReportMissingOnce(const std::string& tableName, const std::string& id);
// A new prediction may report every missing id again.
void ResetMissingReports();

template <class TConfig>
void ReportMissing(const std::string& id, const std::string& tableName) {
    if (!id.empty() && !ConfigManager::Instance().GetConfig<TConfig>()->IsIDExist(id))
        ReportMissingOnce(tableName, id);
}

template <class TConfig>
auto RowOrDefault(const std::string& id, const std::string& tableName) {
    auto* table = ConfigManager::Instance().GetConfig<TConfig>();
    if (!table->IsIDExist(id)) ReportMissingOnce(tableName, id);
    return table->GetItem(id);
}

// The effect row of an id (the default row for a missing one); none for an empty id.
std::shared_ptr<ItemConfigEffect> EffectRow(const std::string& id);

// The row's temporary weapon made at `at`; handed to the attacker when the row says so.
std::shared_ptr<Weapon> MakeTemporaryWeapon(const ItemConfigEffect& row, HexCell* at, Player* caster, Card* source,
                                            Unit* attacker, float efficiency);
// The first weapon of the row's air drop, standing on its own at the cell and position.
std::shared_ptr<Weapon> MakeAirDropWeapon(const ItemConfigEffect& row, Unit* attacker, HexCell* cell,
                                          platform::Vector3 pos, Player* caster, Card* source, float efficiency);

}  // namespace effect_prediction
