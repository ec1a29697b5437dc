#pragma once
// The chrono-weapon area of the result panels: it works out the experience of a won battle or of a
// completed galaxy, gives the same amount to both of the run's weapons and shows each weapon's
// progress to its next level.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class UIItemIconBox;
namespace platform {
class Label;
class RectTransform;
}  // namespace platform

class UIBattleResultChronoWeapon : public platform::Component {
public:
    platform::RectTransform* SuccessDesc = nullptr;
    platform::Vector2 SuccessDescShowPos{0, 230};
    platform::Vector2 SuccessDescHidePos{0, 290};
    UIItemIconBox* Primary = nullptr;
    UIItemIconBox* Secondary = nullptr;
    platform::Label* PrimaryEXPText = nullptr;
    platform::Label* SecondaryEXPText = nullptr;
    platform::Label* PrimaryEXPIncreaseText = nullptr;
    platform::Label* SecondaryEXPIncreaseText = nullptr;

    // Builds the two weapon columns under the area; `successDesc` is the panel's success text.
    void Build(platform::RectTransform* successDesc);
    void Show(bool isShow, bool isComplete, bool isShowWeaponsOnly, const std::string& pri, const std::string& sec);
    void CalculateEXP(bool isComplete);
    void SetEXP(const std::string& id, int addEXP, platform::Label* exp, platform::Label* increaseEXP);
    void ShowWeaponsOnly(const std::string& pri, const std::string& sec);

    // The experience of a won battle: per kill times kills, per win, per difficulty times the
    // difficulties, and what the battle's effects gave.
    static int BattleEXP(int kills, int perKill, int perWin, int difficulties, int perDifficulty, int battleBonus);
    // Seconds the EXP count runs.
    static constexpr float CountDuration = 3;
};
