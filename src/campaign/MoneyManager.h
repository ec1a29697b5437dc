#pragma once
// The run's currencies: the one place their amounts (kept in the run record) are read and changed,
// and the fly-out animations of currency icons when money is gained or stolen.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"

namespace platform {
class Transform;
}
class StringIntPair;

class MoneyManager : public Singleton<MoneyManager> {
public:
    using MoneyList = std::vector<std::shared_ptr<StringIntPair>>;
    static constexpr const char* CommonMoneyID = "main_money_1";
    static constexpr const char* AdvancedMoneyID = "main_money_2";
    static constexpr const char* RareMoneyID = "main_money_3";

    // A currency the run record lacks is a data error: an error line, and it reads 0.
    int GetMoney(const std::string& id) const;
    // The only writer: stores the amount (never below 0) and announces the change, even an unchanged
    // one. A currency the run record lacks is refused with an error line.
    void SetMoney(const std::string& id, int count);
    // Nothing for 0; a negative delta takes money.
    void AddMoney(const std::string& id, int delta);
    // Each pair's amount times the factor, truncated toward zero.
    void AddMoney(const MoneyList& money, float factor);
    void AddMoney(const std::shared_ptr<MoneyList>& money, float factor);
    // Takes the amounts without testing that they are held: the amount stops at 0.
    void Cost(const std::string& id, int delta) { AddMoney(id, -delta); }
    void Cost(const MoneyList& money);
    void Cost(const std::shared_ptr<MoneyList>& money);
    void ClearMoney(const std::string& id) { SetMoney(id, 0); }
    bool IsMoneyEnough(const std::string& id, int count) const { return GetMoney(id) >= count; }
    // Each pair alone against the current amounts; none or an empty list is enough.
    bool IsMoneyEnough(const MoneyList* money) const;
    bool IsMoneyEnough(const std::shared_ptr<MoneyList>& money) const { return IsMoneyEnough(money.get()); }
    // The money of the last save file replaces the run's; nothing without a save file.
    void ResetMoneyToLastSave();

    int CommonMoney() const { return GetMoney(CommonMoneyID); }
    void SetCommonMoney(int count) { SetMoney(CommonMoneyID, count); }
    int AdvancedMoney() const { return GetMoney(AdvancedMoneyID); }
    void SetAdvancedMoney(int count) { SetMoney(AdvancedMoneyID, count); }
    int RareMoney() const { return GetMoney(RareMoneyID); }
    void SetRareMoney(int count) { SetMoney(RareMoneyID, count); }

    // `count` icons of the currency at startPos scatter within rndPosRadius, wait, then fly to endPos.
    void ShowMoneyIconsAtUIPosAndMoveToUIPos(const std::string& id, int count, platform::Transform* parent,
                                             platform::Vector3 startPos, platform::Vector3 endPos,
                                             float rndPosRadius, float duration1, float pauseDuration,
                                             float duration2);
    // `count` icons leave startPos one after another, gather at centerAnchorPos, hop apart, wait, then
    // fly to endPos.
    void ShowStealMoney(const std::string& id, int count, platform::Transform* parent, platform::Vector3 startPos,
                        platform::Vector2 centerAnchorPos, platform::Vector3 endPos, float rndPosRadius,
                        float timeInterval, float duration1, float duration2, float pauseDuration,
                        float duration3);

private:
    friend class Singleton<MoneyManager>;
    MoneyManager() = default;
};
