#pragma once
// Role creation, "PanelCreateRole": the preset and custom roles, the chosen role's details
// (portrait, name, title, profession, specializations, two chrono weapons) in editable form, and the
// confirmation that starts the journey: a new run record with the chosen difficulty rows applied,
// its galaxy and overlord fixed, on a new star map.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

class ItemConfigDifficulty;
class ItemConfigItem;
class SaveDataStruct;
class UIItemIconBox;
class UIItemRole;
class UIProfessionContainer;
class UISelectedProfessionContainer;
namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
class Label;
class RectTransform;
class Toggle;
}  // namespace platform

class UIPanelCreateRole : public UIPanelBase<UIPanelCreateRole> {
public:
    using Action = std::function<void()>;

    // The hand-over from the new-game menus: the difficulty rows to apply to the next run, in order,
    // and the chapter galaxy (empty for a custom game).
    static inline std::vector<std::shared_ptr<ItemConfigDifficulty>>& SelectedDifficultyList =
        platform::WorldState::Static(std::vector<std::shared_ptr<ItemConfigDifficulty>>{});
    static inline std::string& ChapterGalaxy = platform::WorldState::Static(std::string{});
    // The child index of the icon box last clicked.
    static inline int& SelectingSpecIndex = platform::WorldState::Static(0);

    // ---- scene references, built with the panel ----
    platform::Toggle* BtnCreateRole = nullptr;
    platform::Toggle* BtnRandomRole = nullptr;
    platform::GameObject* BtnCreateRoleLockMask = nullptr;
    platform::GameObject* BtnRandomRoleLockMask = nullptr;
    platform::RectTransform* RoleContent = nullptr;
    UIItemIconBox* SelectedProfession = nullptr;
    platform::RectTransform* SelectedSpecContent = nullptr;
    platform::GameObject* DetailArea = nullptr;
    platform::Label* WaitSelectRoleText = nullptr;
    platform::Button* BtnRolePortrait = nullptr;
    platform::Image* RolePortrait = nullptr;
    platform::InputField* RoleName = nullptr;
    platform::InputField* RoleTitle = nullptr;
    UIItemIconBox* PrimaryWeapon = nullptr;
    UIItemIconBox* SecondaryWeapon = nullptr;
    platform::Button* BtnOK = nullptr;
    platform::Button* BtnDeleteRole = nullptr;
    platform::Button* BtnArchaeology = nullptr;
    platform::RectTransform* RoleArea = nullptr;
    platform::RectTransform* CustomArea = nullptr;
    // The primary profession's card and the specialization slots beside the details.
    UIProfessionContainer* ProfessionCard = nullptr;
    std::vector<UISelectedProfessionContainer*> SpecializationSlots;

    // ---- state ----
    // Primary first; an empty id marks an empty slot. Always two entries while a role is shown.
    std::vector<std::string> ChronoWeaponList;
    std::string SelectRolePortrait;
    UIItemRole* SelectingRole = nullptr;
    // 1: the codex chooses the primary weapon; 2: the secondary.
    int ChangeWeaponSlot = 1;

    // ---- browsing ----
    void RefreshRoles();
    void ClearRoles();
    void DeselectRole();
    void OnSelectRole(UIItemRole* item);
    void SetDetail(UIItemRole* item);
    void SetDetailEmpty();
    void CreateEmptySelectedSpecialization();
    void OnClickCreateRole();
    void OnClickBtnRandomRole();
    void UseRandomRole();
    void OnSelectCertainItem(std::string itemID);
    void OnChangeChronoWeapon(ItemConfigItem* row, int slot);
    void OnClickPrimaryWeapon();
    void OnClickSecondaryWeapon();
    void OnClickRolePortrait();
    void OnSelectPortrait(std::string id);
    void OnRoleNameValueChanged(const std::string& text);
    void OnRoleTitleValueChanged(const std::string& text);
    void OnDeleteRole();
    void OnArchaeology();

    // ---- confirmation and the journey start ----
    void OnClickBtnOK();
    bool GetIsRoleExist(const std::vector<std::string>& selectedProfessions) const;
    bool IsProFull() const;
    bool IsSpeFull() const;
    bool IsWeaponsFull() const;
    // The specialization boxes in child order.
    std::vector<UIItemIconBox*> SpecializationBoxes() const;
    void StartJourney(std::vector<std::string> professions, std::string rolePortrait,
                      std::vector<std::string> roleNameAndTitle, std::vector<std::string> chronoWeapons);
    static void StartJourneyImmediately(const std::vector<std::string>& professions, const std::string& rolePortrait,
                                        const std::string& roleName, const std::string& roleTitle,
                                        const std::vector<std::string>& chronoWeapons, Action finishCall);
    static void StartJourneyBefore(const std::vector<std::string>& professions, const std::string& rolePortrait,
                                   const std::string& roleName, const std::string& roleTitle,
                                   const std::vector<std::string>& chronoWeapons, Action call, bool isPlayFadeInSFX);
    static void StartJourneyAfter(Action call, bool isPlayFadeOutSFX);
    // Applies the hand-over's difficulty rows, the chrono weapons and the galaxy to a new run record.
    static void ApplyDifficulties(SaveDataStruct& run, const std::vector<std::string>& chronoWeapons);

    void OnShowViewStart() override;
    void OnHideViewStart() override;

protected:
    void BuildUI() override;

private:
    void BuildRoleArea(platform::Transform* root);
    void BuildCustomArea(platform::Transform* root);
    void BindWidgets();
    void SetRolePortrait(const std::string& id);
    void SetRoleTexts(const std::string& name, const std::string& title);
    void ShowProfessionItem(const std::string& itemID);
    void AddSpecializationBox(const std::string& itemID);
    // The profession card and the slots follow the boxes.
    void RefreshProfessionCard();
    void SetButtonLocked(platform::Toggle* button, platform::GameObject* lockMask, bool isLocked);
    void SetMainMenuAlpha(float alpha);
    void Refuse(const std::string& text);
};
