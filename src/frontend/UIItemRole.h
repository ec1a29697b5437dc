#pragma once
// One entry of role creation's list: a preset role row or a custom role of the profile, with its
// portrait, name and lock, and a summary box while the pointer rests on it.
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class CustomRoleSet;
class ItemConfigRole;
class StringFloatPair;
class UIPointerClick;
class UIPopDescBox;
class UISoundButton;
namespace platform {
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace platform

class UIItemRole : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemRole";

    UIPointerClick* UIToggle = nullptr;
    platform::Toggle* Toggle = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    UISoundButton* SoundButton = nullptr;
    platform::GameObject* LockMask = nullptr;
    std::shared_ptr<ItemConfigRole> ConfigLine;
    std::shared_ptr<CustomRoleSet> Set;
    bool IsCanDelete = false;
    UIPopDescBox* DescBox = nullptr;

    static void RegisterTemplate();

    void Init(const std::shared_ptr<ItemConfigRole>& row);
    void Init(const std::shared_ptr<CustomRoleSet>& set);

    std::string GetName() const;
    std::string GetTitle() const;
    std::string GetPortrait() const;
    std::string GetProfession() const;
    std::string GetProfessionName() const;
    std::vector<std::string> GetSpecializations() const;
    std::vector<std::string> GetSpecializationNames() const;
    std::vector<std::string> GetChronoWeapons() const;
    // Takes the larger value per key of the profession's radar progress into `pairs`.
    static void AddRadarMapProgress(const std::string& professionID, std::vector<std::shared_ptr<StringFloatPair>>& pairs);

    // The summary lines of the box, in order.
    std::string GetSummary() const;
    void OnPointerEnter();
    void OnPointerExit();

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetClickSound(const std::string& professionID);
};
