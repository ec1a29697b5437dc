/*
 * Keeps a column of buff boxes beside a point in the world. Init stores the point and offset,
 * ShowBuffs replaces the boxes and fades the column in, and Update places it again on each call,
 * so it keeps its place when the camera moves. Clear removes the boxes together with the
 * remembered ids and unit.
 */
#include "battle/UIUnitInfoContent.h"

#include "battle/UIUnitInfoBox.h"
#include "core/Factory.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

void UIUnitInfoContent::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go);
    auto* layout = go.AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    // The column takes the preferred size of its content in both directions, so no fixed size is
    // set for it here.
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* content = go.AddComponent<UIUnitInfoContent>();
    content->Canvas = go.AddComponent<platform::CanvasGroup>();
}

void UIUnitInfoContent::Init(platform::Vector3 worldPos, platform::Vector3 offset) {
    WorldPos = worldPos;
    UIOffset = offset;
    Place();
}

void UIUnitInfoContent::ShowBuffs(const std::vector<std::string>& ids, Unit* owner) {
    Clear();
    ShowingBuffIDs = ids;
    ShowingUnit = owner;
    for (const std::string& id : ids) {
        // Empty ids get no box but stay in ShowingBuffIDs: {"A", "", "B"} asks for two boxes and
        // keeps three ids.
        if (id.empty()) continue;
        platform::Transform* t = Factory::Instance().Create("UnitInfoBox", transform());
        if (auto* box = t ? t->gameObject()->GetComponent<UIUnitInfoBox>() : nullptr) box->Init(id, owner);
    }
    auto* rect = platform::RectTransform::Of(gameObject());
    rect->SetPivot({0, 0});
    // Laid out at once, so that the rect has the size of the new boxes before Place next runs.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    auto settings = ConfigGlobalSetting::GetConfig();
    UIPieces::FadeIn(Canvas, FadeTweener, UIPieces::Seconds(settings ? settings->KeywordBoxFadeInDuration : nullptr));
}

void UIUnitInfoContent::Clear() {
    Factory::Instance().DestroyChildren(transform());
    ShowingBuffIDs.clear();
    ShowingUnit = nullptr;
}

std::vector<UIUnitInfoBox*> UIUnitInfoContent::Boxes() const {
    std::vector<UIUnitInfoBox*> out;
    platform::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        platform::GameObject* child = self->GetChild(i)->gameObject();
        // Inactive children are passed over, so a box that is switched off but still attached is
        // not reported.
        if (!child->activeSelf()) continue;
        if (auto* box = child->GetComponent<UIUnitInfoBox>()) out.push_back(box);
    }
    return out;
}

void UIUnitInfoContent::Update() {
    BaseUI::Update();
    Place();
}

void UIUnitInfoContent::Place() {
    auto& ui = UIManager::Instance();
    platform::Vector3 at = ui.WorldPosToUICameraWorldPos(WorldPos);
    // The point is converted anew each time, while the offset is applied in the interface plane:
    // its z is not used.
    ui.LimitedInScreen(platform::RectTransform::Of(gameObject()), at, {UIOffset.x, UIOffset.y}, {0, 0, 0, 0});
}

void UIUnitInfoContent::OnDespawned() {
    // The fade is ended before the column goes back to the pool, so it does not go on changing the
    // alpha of a column in reuse.
    if (FadeTweener.IsActive()) FadeTweener.Complete();
    BaseUI::OnDespawned();
}
