#pragma once
// One finished run in the codex's records, "UIItemMissionRecord": its grade by how few times the
// run was reloaded, its chrono weapons, profession and specializations, the run number, the
// commander's name and title, the play time and the finish date. A left click, or a click on one
// of its icons, opens the galaxy-completed summary of the run to look at.
#include <memory>

#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class MissionRecord;
namespace platform {
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace platform

class UIItemMissionRecord : public BaseUI, public platform::IPointerClickHandler {
public:
    static constexpr const char* PrefabName = "UIItemMissionRecord";

    platform::Image* Level = nullptr;
    platform::RectTransform* WeaponContent = nullptr;
    platform::RectTransform* ProfessionContent = nullptr;
    platform::RectTransform* SpecContent = nullptr;
    platform::Label* Index = nullptr;
    platform::Label* RoleName = nullptr;
    platform::Label* RoleTitle = nullptr;
    platform::Label* TimePlayed = nullptr;
    platform::Label* Date = nullptr;
    std::shared_ptr<MissionRecord> CurrentRecord;

    static void RegisterTemplate();
    static UIItemMissionRecord* CreateIn(platform::Transform* parent);

    void Init(std::shared_ptr<MissionRecord> record);
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnDespawned() override;

private:
    void OpenSummary();
    void AddBox(platform::RectTransform* content, const std::string& icon, const std::string& name);
};
