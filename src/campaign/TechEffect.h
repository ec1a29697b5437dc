#pragma once
// A tech effect: one row of strategic actions (constants, structures, the buildable tier, events,
// world enhancements, cards, money, health, techs, attachments, switches and next-run gifts), run in
// a fixed order. The card-pick actions open the card panel; the effect lives on until its picks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecentList.h"

class Card;
class ItemConfigTechEffect;

class TechEffect : public std::enable_shared_from_this<TechEffect> {
public:
    std::shared_ptr<ItemConfigTechEffect> ConfigLine;
    // The number of the card-pick action whose pop-up is open; each pick lowers it.
    int Counter = 0;

    // A new effect bound to the row `id` (the default row when missing), run at efficiency 1.
    static std::shared_ptr<TechEffect> Trigger(const std::string& id, bool isLoadingSaves);
    static std::shared_ptr<TechEffect> Trigger(const char* id, bool isLoadingSaves) {
        return Trigger(std::string(id), isLoadingSaves);
    }
    void Init(const std::string& id);
    // `efficiency` scales world-enhancement stacks and health changes.
    void Trigger(bool isLoadingSaves, float efficiency);

    void OnClickCardInPopShowAndAddToDeck(Card* card);
    void OnClickCardInPopShowAndRemove(Card* card);
    void OnClickCardInPopShowAndSell(Card* card);
    void OnClickCardInPopShowAndPutInBox(Card* card);
    void OnClickCardInPopShowAndTakeFromBox(Card* card);

    // The latest ids triggered since the world was reset, in order.
    static RecentList<std::string>& TriggeredIDs();

private:
    void RunActions(bool isLoadingSaves, float efficiency);
    void RunStructureActions(bool isLoadingSaves);
    void RunDeckActions(float efficiency);
    void RunCardPickActions();
    void RunAcquisitions();
    void RunSwitches();
    void RunNextGameGifts();
    // One error line naming the row and the field; the action is skipped.
    void LogBadField(std::string_view field, std::string_view what) const;
    void SelectOneCardFromDeckAndBringToNextGame();
    void OnPickCardForNextGame(Card* card);
};
