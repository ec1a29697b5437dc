#pragma once
// The stage objectives of the battle interface ("PanelBattleInfo/ObjectiveInfo"), one pooled row
// per objective under Content. The rows are the whole state: adding one applies its set-up,
// finishing one plays its sound and effect, and checking them decides whether the stage is won.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class ItemConfigStageObjective;
class Unit;
namespace platform {
class GameObject;
class Image;
class Label;
class ScrollRect;
class Transform;
}  // namespace platform

class UIItemStageObjective : public BaseUI {
public:
    platform::Image* FinishBox = nullptr;
    platform::Image* FinishBoxFill = nullptr;
    platform::Label* Desc = nullptr;
    std::shared_ptr<ItemConfigStageObjective> ConfigLine;
    // The id the row was added with, also when the table gave its default row.
    std::string ID;
    bool IsFinished = false;

    // Binds the row and applies its set-up; `callback` once, after the added effect when one runs.
    void Init(const std::string& id, std::function<void()> callback);
    // `callback` once, after the completion effect when one runs.
    void SetFinish(bool isFinished, std::function<void()> callback);
    // True when the row is or becomes finished.
    void Check(std::function<void(bool)> callback);
    bool IsKind(const char* kind) const;

    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

    void OnDespawned() override;
};

class UIStageObjectives : public BaseUI {
public:
    // None while the battle interface is not built.
    static UIStageObjectives* Instance();

    std::string PrefabName = "ItemStageObjective";
    platform::Transform* Content = nullptr;
    platform::ScrollRect* Scroll = nullptr;

    UIItemStageObjective* AddObjective(const std::string& id, std::function<void()> callback);
    // `callback` once, after the last row's set-up; at once for none.
    void AddObjectives(const std::vector<std::string>& ids, std::function<void()> callback);
    void RemoveObjective(const std::string& id);
    void ClearObjectives();
    UIItemStageObjective* GetObjective(const std::string& id) const;
    // In display order.
    std::vector<UIItemStageObjective*> GetObjectives() const;
    std::vector<UIItemStageObjective*> GetObjectivesFinished() const;
    std::vector<UIItemStageObjective*> GetObjectivesUnfinished() const;
    void Show();
    void Hide();

    void CheckAllUnfinishedObjectives(std::function<void(bool)> callback);
    // When all objectives are met the human side's opponent loses; then `callback`.
    void OnCheckObjectives(std::function<void()> callback);
    // Finishes the unfinished protection rows whose filter keeps the unit.
    void OnFinishProtectUnit(Unit* unit, std::function<void()> callback);

protected:
    void Awake() override;

private:
    void BuildContent();
};
