#pragma once
// The summary "PanelAllMissionsAccomplished" of a completed galaxy: the run's record row by row,
// the chrono weapons' experience, the professions and a grade, then the strangelet reward, the
// stored record, the finished chapters, the credits and the end of the run save. Opened on a
// stored record from the codex it only presents and closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIPanelBase.h"

class MissionRecord;
class UIBattleResultChronoWeapon;
class UIBtn;
namespace platform {
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
}  // namespace platform

class UIPanelAllMissionsAccomplished : public UIPanelBase<UIPanelAllMissionsAccomplished> {
public:
    std::string ProfessionIconPrefabName = "ProfessionIcon";
    std::string MoneyIcon32PrefabName = "MoneyIcon32";
    platform::Image* BG = nullptr;
    platform::Label* Title = nullptr;
    platform::RectTransform* ResourceTran = nullptr;
    platform::RectTransform* InfoArea1 = nullptr;
    platform::RectTransform* InfoArea2 = nullptr;
    platform::RectTransform* MoneyContent = nullptr;
    platform::Label* CardCount = nullptr;
    platform::Label* RoundCount = nullptr;
    platform::Label* StructureCount = nullptr;
    platform::Label* PlayTime = nullptr;
    platform::Label* SLCount = nullptr;
    platform::Label* MAXSingleDamage = nullptr;
    platform::Label* MAXOneTurnDamages = nullptr;
    platform::Label* GalaxySize = nullptr;
    platform::Label* EnergyLevel = nullptr;
    platform::Label* MostCardsFrom = nullptr;
    platform::Image* LevelClass = nullptr;
    UIBattleResultChronoWeapon* ChronoWeaponArea = nullptr;
    UIBtn* BtnClose = nullptr;
    platform::ParticleSystem* Atmosphere = nullptr;
    UIBtn* BtnCheckDeck = nullptr;
    platform::RectTransform* ProfContent = nullptr;
    platform::RectTransform* SpecContent = nullptr;
    std::vector<platform::GameObject*> ProfessionIcons;
    std::vector<platform::GameObject*> SpecializationIcons;
    bool IsCanContinue = false;
    std::shared_ptr<MissionRecord> CurrentMissionRecord;
    bool IsShowNext = false;
    float LevelClassAnimTimer = -999;

    void Init(std::shared_ptr<MissionRecord> record, bool isShowNext);
    void StartShow();
    void ShowStrangelet();
    void OnClickBG();
    void OnClickBtnClose() { OnClickBG(); }
    void OnClickBtnCheckDeck();
    void Clear();

    // The rows the presentation walks: the resources, then the children of both info areas.
    std::vector<platform::RectTransform*> PresentedRows() const;

    // Hours and minutes of a play time: nothing for none, else the minutes rounded half to even.
    static std::pair<int, int> HoursAndMinutes(double minutes);
    // The grade picture's setting path for a reload count: S for none, A to 2, B to 4, C above.
    static std::string LevelSpritePath(int slCount);
    // The strangelets of a completed galaxy: the run's factor times the roll plus the bonus, made
    // whole the way config floats are.
    static int StrangeletAmount(float factor, int roll, int bonus);
    // A roll of the galaxy's completion entry for the run's size, clamped into the list; none, with
    // a warning, when the galaxy lists no entry.
    static std::optional<int> RollCompleteStrangelets();
    // The professions shown in the profession box: the record's professions proper, then each
    // next profession of one of them that the record also holds.
    static std::vector<std::string> ProfessionsToShow(const std::vector<std::string>& professions);
    static std::vector<std::string> SpecializationsToShow(const std::vector<std::string>& professions);

    void OnShowViewStart() override;
    void OnShowViewFinished() override;
    void OnHideViewStart() override {}
    void OnHideViewFinished() override;
    void Update() override;

protected:
    void BuildUI() override;

private:
    void FillRow(std::size_t row);
    void CountUp(platform::Label* label, int value);
    void ShowIcons(platform::RectTransform* content, std::vector<platform::GameObject*>& icons,
                   const std::vector<std::string>& ids, const std::string& titleKey);
    void ShowLevelClass();
    void EmitLevelPulse();
    void Later(float delay, std::function<void()> call);
    void StopTimers();
    std::vector<uint32_t> m_timers;
    std::vector<std::pair<platform::Label*, std::string>> m_captions;
    // The cancel-key block is held from the show's start to the hide's end, once.
    bool m_isBlocking = false;
};
