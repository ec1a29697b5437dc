// The static helpers that read the sides, their hands and the battlefield.
#include "core/Util.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "data/MyInt.h"
#include "platform/engine/GameObject.h"

using platform::Vector3;

// ---- hand cards ----

std::vector<Card*> Util::GetCardsInPlayerHandByIndexes(Player* player, const std::vector<int>& indexes,
                                                       int offset) {
    // Cards come in the order of the indexes, and an index given twice gives its card twice.
    // Positions outside the hand are skipped.
    std::vector<Card*> out;
    if (!player) return out;
    const auto& hand = player->Hand;
    for (int index : indexes) {
        // An index of 999 or more means the whole hand. It is tested before the offset is added
        // and drops what was gathered so far.
        if (index >= 999) return hand;
        // The sum is taken in 64 bits so a large offset cannot overflow. Index 2 with offset -1
        // reads hand position 1.
        long long at = static_cast<long long>(index) + offset;
        if (at >= 0 && at < static_cast<long long>(hand.size())) out.push_back(hand[static_cast<size_t>(at)]);
    }
    return out;
}

std::vector<Card*> Util::GetCardsInPlayerHandByIndexes(Player* player,
                                                       const std::vector<std::shared_ptr<MyInt>>& indexes,
                                                       int offset) {
    std::vector<int> plain;
    plain.reserve(indexes.size());
    for (auto& i : indexes) plain.push_back(MyInt::ToInt(i));
    return GetCardsInPlayerHandByIndexes(player, plain, offset);
}

Card* Util::GetCardsInPlayerHandByIndex(Player* player, int index, int offset) {
    if (!player) return nullptr;
    long long at = static_cast<long long>(index) + offset;
    if (at < 0 || at >= static_cast<long long>(player->Hand.size())) return nullptr;
    return player->Hand[static_cast<size_t>(at)];
}

void Util::SetLayerWithTwoPosition(platform::GameObject* object, Vector3 startPos, Vector3 endPos,
                                   HexCell* orStartCell, HexCell* orTargetCell) {
    if (!object) return;
    // Only the end position picks the cell whose fog counts; the start position matters for its
    // height alone.
    HexCell* cell = CellManager::Instance().GetCellByWorldPos(endPos.x, 0, endPos.z);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int raised = object->layer() == CommonValue::Layer_Fore ? CommonValue::Layer_AfterFOWFore
                                                            : CommonValue::Layer_AfterFOW;
    // Raising needs a cell the main player sees and at least one end above height 9; otherwise the
    // object falls back to the default layer.
    if (human && cell && !cell->IsCoveredByFog(human) && (startPos.y > 9 || endPos.y > 9)) {
        if (object->layer() != raised) ExtendFunc::ChangeLayer(object, raised);
    } else if (object->layer() != CommonValue::Layer_Default) {
        ExtendFunc::ChangeLayer(object, CommonValue::Layer_Default);
    }
    // With both cells given and free of fog the object is raised whatever the heights, even when
    // the branch above has just set the default layer.
    if (orStartCell && orTargetCell && !orStartCell->IsCoveredByFog(human) &&
        !orTargetCell->IsCoveredByFog(human) && object->layer() != raised)
        ExtendFunc::ChangeLayer(object, raised);
}
