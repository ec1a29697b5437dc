/*
 * Fills a column with keyword or attachment boxes, lays it out and animates it. Both Show methods
 * add boxes under this transform without clearing earlier ones; HideKeywords does that. The boxes
 * go in first, then the layout is rebuilt, and only then do the fades start. The two tween handles
 * are shared state, and ClearAnim settles them whenever the object enters or leaves the pool.
 */
#include "ui/UIKeywordContent.h"

#include "core/Factory.h"
#include "core/TimerManager.h"
#include "data/KeywordManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/UIKeywordBox.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
float FadeSeconds() {
    auto setting = ConfigGlobalSetting::GetConfig();
    return UIPieces::Seconds(setting ? setting->KeywordBoxFadeInDuration : nullptr);
}
}  // namespace

void UIKeywordContent::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({320, 100});
    auto* self = go.AddComponent<UIKeywordContent>();
    self->Canvas = go.AddComponent<platform::CanvasGroup>();
    auto* column = go.AddComponent<platform::VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetSpacing(4);
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
}

// Looks at direct children only and returns a separate list, so HideKeywords can destroy boxes
// while looping without disturbing the child indexes.
std::vector<UIKeywordBox*> UIKeywordContent::Boxes() const {
    std::vector<UIKeywordBox*> boxes;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* box = transform()->GetChild(i)->gameObject()->GetComponent<UIKeywordBox>())
            boxes.push_back(box);
    return boxes;
}

void UIKeywordContent::Relayout() {
    UIManager::Instance().ForceRebuildLayoutImmediate(transform());
    if (auto* fitter = gameObject()->GetComponent<platform::ContentSizeFitter>()) fitter->ForceRecompute();
}

void UIKeywordContent::FadeColumnIn() {
    if (Canvas) UIPieces::FadeIn(Canvas, FadeTweener, FadeSeconds());
}

void UIKeywordContent::ShowKeywords(const std::vector<std::string>& ids,
                                    const std::vector<std::string>& delayIDs, float delay, bool isFadeIn,
                                    Card* bindCard) {
    auto& keywords = KeywordManager::Instance();
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        if (UIKeywordBox* box = keywords.CreateKeywordBox(transform(), id, bindCard); box && box->CG)
            box->CG->SetAlpha(1);
    }
    // Delayed boxes are created now but fully transparent, so the layout below already reserves
    // their room and nothing jumps when they appear.
    std::vector<UIKeywordBox*> later;
    for (const std::string& id : delayIDs) {
        if (id.empty()) continue;
        if (UIKeywordBox* box = keywords.CreateKeywordBox(transform(), id, bindCard); box && box->CG) {
            box->CG->SetAlpha(0);
            later.push_back(box);
        }
    }
    // The pivot is the top left corner, so the column grows right and down from its position.
    // ShowAttachments uses the top right corner and grows to the left instead.
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->SetPivot({0, 1});
    Relayout();
    if (isFadeIn) FadeColumnIn();
    for (UIKeywordBox* box : later) {
        platform::CanvasGroup* group = box->CG;
        platform::Tween::Fade(group, 1.0f, FadeSeconds()).SetDelay(delay).SetTarget(group);
    }
}

void UIKeywordContent::ShowAttachments(const std::vector<std::string>& ids, Card* bindCard) {
    auto& keywords = KeywordManager::Instance();
    for (const std::string& id : ids)
        if (!id.empty()) keywords.CreateKeywordBoxForAttachment(transform(), id, bindCard);
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->SetPivot({1, 1});
    Relayout();
    FadeColumnIn();
}

void UIKeywordContent::HideKeywords() {
    for (UIKeywordBox* box : Boxes())
        if (platform::PoolManager::Get().IsSpawned(box->gameObject()))
            Factory::Instance().Destroy(box->transform());
}

void UIKeywordContent::PlaySlideAnim() {
    // A running slide must not be restarted: the position read below would be a point on the way,
    // and the column would then settle there instead of at its home.
    if (!gameObject()->activeInHierarchy() || SlideTweener.IsActive()) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    if (!rect) return;
    auto setting = ConfigGlobalSetting::GetConfig();
    platform::Vector2 shift = setting ? setting->KeywordBoxSlideInOffset : platform::Vector2{};
    platform::Vector2 home = rect->anchoredPosition();
    // The column jumps to the shifted place and slides back. With home x at 100 and a shift of -20
    // it starts at 80 and ends at 100.
    rect->SetAnchoredPosition(home + shift);
    SlideTweener =
        platform::Tween::To([rect] { return rect->anchoredPosition(); },
                            [rect](platform::Vector2 p) { rect->SetAnchoredPosition(p); }, home,
                            UIPieces::Seconds(setting ? setting->KeywordBoxSlideInDuration : nullptr))
            .SetTarget(rect)
            .SetKeepAlive(true);
}

void UIKeywordContent::ClearAnim() {
    // The fade is completed but the slide is killed without completing. Its callbacks hold the raw
    // rect pointer, so it must not outlive this object's use.
    if (FadeTweener.IsActive()) FadeTweener.Complete();
    if (SlideTweener.IsActive()) SlideTweener.Kill(false);
    SlideTweener = {};
    if (AppendTimer != 0) {
        TimerManager::Instance().StopTimer(AppendTimer);
        AppendTimer = 0;
    }
}

void UIKeywordContent::OnSpawned() {
    BaseUI::OnSpawned();
    ClearAnim();
}

void UIKeywordContent::OnDespawned() {
    // Animations end before the base class does its own despawn work, the reverse of the order in
    // OnSpawned.
    ClearAnim();
    BaseUI::OnDespawned();
}
