#pragma once
// What the acting tasks of a computer side share: the battlefield walked in its fixed order, the
// side's notes of cards it gave up on, the command-card flags, the unit tag points and the strike
// shapes that can turn.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIVariables.h"

class Card;
class HexCell;
class ItemConfigCard;
class ItemConfigSelector;
class Player;
class Unit;
class StringIntPair;

namespace AIActing {
// The cells of the battlefield in the container's order; a copy, so a walk that pauses holds no
// iterator into a battlefield that may be rebuilt.
std::vector<HexCell*> AllCellsInOrder();

// Adds the card to the side's list under `key` (made on the first addition), once.
void AddCardToNote(Player* side, const std::string& key, Card* card);
bool IsInNote(Player* side, const std::string& key, Card* card);

bool IsCommandAttackCard(const std::shared_ptr<ItemConfigCard>& row);
bool IsCommandMoveCard(const std::shared_ptr<ItemConfigCard>& row);

// Counts the unit's row tags once each and every buff's tags by its stacks, then sums count times
// points over the pairs whose name is the tag.
int TagPoints(Unit* unit, const std::vector<std::shared_ptr<StringIntPair>>& points);

// The selector row whose shape a strike turns, or none when the strike cannot turn: a single-cell
// selector with a cast-area selector stands for that one.
std::shared_ptr<ItemConfigSelector> RotatableSelector(const std::string& selectorID);

// The first axis, 0 to 5, whose shape around `center` holds the most counted units; 0 for none.
int BestAxis(const ItemConfigSelector& row, HexCell* center, const std::function<bool(Unit*)>& counts);

// The grade of the cell in a stored map; 0 when the map or the cell is missing.
float GradeOf(const std::shared_ptr<CellsGrade>& grades, HexCell* cell);

// Whether the unit's living owner still has it: not dead and not dying.
bool IsAlive(Unit* unit);

bool IsInHand(Player* side, Card* card);
}  // namespace AIActing
