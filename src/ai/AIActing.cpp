/*
 * Answers the small questions a computer-controlled side asks while choosing a card, a target cell
 * or a rotation. The functions keep no state of their own: the card notes live in the Player's AI
 * variables under a key the caller picks, where AddCardToNote writes them and IsInNote reads them.
 * RotatableSelector finds the selector row whose shape can be turned, and BestAxis then tries such
 * a row around a cell. A null unit, side or card row gives a neutral answer such as false or 0.
 */
#include "ai/AIActing.h"

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "units/Unit.h"

namespace AIActing {
namespace {
using CardList = std::shared_ptr<std::vector<Card*>>;
}

std::vector<HexCell*> AllCellsInOrder() {
    std::vector<HexCell*> out;
    if (auto& all = CellManager::Instance().AllCells)
        for (auto& [coordinates, cell] : *all) out.push_back(cell);
    return out;
}

void AddCardToNote(Player* side, const std::string& key, Card* card) {
    if (!side || !card) return;
    // The stored value is a shared pointer, so adding to the list later changes the note without
    // storing it again.
    CardList list = side->GetAIVariable<CardList>(key, nullptr);
    if (!list) {
        list = std::make_shared<std::vector<Card*>>();
        side->SetAIVariable(key, list);
    }
    if (std::find(list->begin(), list->end(), card) == list->end()) list->push_back(card);
}

bool IsInNote(Player* side, const std::string& key, Card* card) {
    if (!side) return false;
    const CardList list = side->GetAIVariable<CardList>(key, nullptr);
    return list && std::find(list->begin(), list->end(), card) != list->end();
}

bool IsCommandAttackCard(const std::shared_ptr<ItemConfigCard>& row) {
    return row && ValueOr(row->IsCommandAttackCard, false);
}
bool IsCommandMoveCard(const std::shared_ptr<ItemConfigCard>& row) {
    return row && ValueOr(row->IsCommandMoveCard, false);
}

// Counts each tag, then multiplies by its points. A tag found once in the unit's row and on a buff
// with 3 stacks counts 4; at 2 points it adds 8. Pairs that repeat a tag add up.
int TagPoints(Unit* unit, const std::vector<std::shared_ptr<StringIntPair>>& points) {
    if (!unit || points.empty()) return 0;
    std::map<std::string, int> count;
    if (unit->ConfigLine)
        for (const auto& tag : unit->ConfigLine->Tags)
            if (tag) count[tag->Value()] += 1;
    if (unit->BuffContainer) {
        // Iterates over a copy, so a change to the container's list during GetTags cannot break
        // the loop.
        const auto buffs = unit->BuffContainer->BuffList;
        for (const auto& buff : buffs)
            if (buff && buff->ConfigLine)
                for (const auto& tag : buff->ConfigLine->GetTags(unit, nullptr)) count[tag] += buff->StackCount.GetValue();
    }
    int sum = 0;
    for (const auto& [tag, n] : count)
        for (const auto& pair : points)
            if (pair && MyString::ToText(pair->Str) == tag) sum += n * ValueOr(pair->Int, 0);
    return sum;
}

std::shared_ptr<ItemConfigSelector> RotatableSelector(const std::string& selectorID) {
    if (selectorID.empty()) return nullptr;
    auto selectors = ConfigManager::Instance().GetConfig<ConfigSelector>();
    auto row = selectors->GetItem(selectorID);
    // A single-cell selector may name a second one for its area; rotation is then judged on that
    // row.
    if (row && MyBool::IsTrue(row->IsSingleCell) && !MyString::ToText(row->CastAreaSelector).empty())
        row = selectors->GetItem(MyString::ToText(row->CastAreaSelector));
    if (!row || !MyBool::IsTrue(row->IsCanRotate)) return nullptr;
    return row;
}

int BestAxis(const ItemConfigSelector& row, HexCell* center, const std::function<bool(Unit*)>& counts) {
    int best = 0;
    int bestCount = 0;
    for (int axis = 0; axis < 6; ++axis) {
        int n = 0;
        for (HexCell* cell : CellManager::Instance().GetCustomShape(center, row.CustomShape, axis, false))
            if (Unit* unit = cell ? cell->GetUnit() : nullptr; unit && counts(unit)) ++n;
        // The strict comparison keeps the lowest axis on a tie: counts of 2, 3, 3 choose axis 1.
        // With no matching unit the result is 0, the same as when axis 0 wins.
        if (n > bestCount) {
            bestCount = n;
            best = axis;
        }
    }
    return best;
}

// A cell without an entry grades the same as one graded 0.
float GradeOf(const std::shared_ptr<CellsGrade>& grades, HexCell* cell) {
    if (!grades) return 0;
    auto it = grades->find(cell);
    return it == grades->end() ? 0.0f : it->second;
}

bool IsAlive(Unit* unit) {
    return unit && !unit->IsDead() && !unit->IsProcessingDeath;
}

bool IsInHand(Player* side, Card* card) {
    return side && card && std::find(side->Hand.begin(), side->Hand.end(), card) != side->Hand.end();
}
}  // namespace AIActing
