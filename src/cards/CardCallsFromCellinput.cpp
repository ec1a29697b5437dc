// What the cell input and the can-play markers ask of the card logic before the card play's own
// checks come: whether one of the row's card effects would find a target from the cell. Costs are
// not tested and nothing is played.
#include "battle/Player.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "effects/EffectManager.h"

bool Card::CheckCardCostAndCanPlayAtTargetCell(HexCell* target, bool, std::function<void(bool)> callback,
                                               std::function<void(HexCell*)>, bool) {
    bool canPlay = false;
    if (ConfigLine && target) {
        auto table = ConfigManager::Instance().GetConfig<ConfigCardEffect>();
        for (const auto& id : ConfigLine->CardEffects) {
            auto row = table->GetItem(MyString::ToText(id));
            if (row && EffectManager::Instance().PredictIfEffectIsSuccessfulToCreate(
                           MyString::ToText(row->Selector), row->GetFilterWithPlayer(Owner),
                           MyString::ToText(row->Effect), target, nullptr, Owner)) {
                canPlay = true;
                break;
            }
        }
    }
    if (callback) callback(false);
    return canPlay;
}
