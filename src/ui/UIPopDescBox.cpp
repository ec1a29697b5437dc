/*
 * Shows a description box with an icon, name, text, card keywords and a radar chart, hiding the
 * parts a message does not use. SetMessage fills the parts and calls Refresh, which lays the box
 * out, fades it in, places it within the screen and then lets SlideIn move the content into place.
 * SetMessageWithRadarMap does the same and adds the chart. BindToMouse makes Update keep the box
 * at the pointer instead. Boxes are spawned and despawned, so ClearAnim ends running tweens at
 * both points.
 */
#include "ui/UIPopDescBox.h"

#include "platform/text/Format.h"

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "input/MouseManager.h"
#include "data/ConfigManager.h"
#include "data/KeywordManager.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIRadarMap.h"

using platform::Vector2;
using platform::Vector3;

namespace {
// Recomputes the content size fitters in the tree before the layout pass, so that text set just
// now counts in the box size.
void FitAndRebuild(platform::Transform* root) {
    for (auto* fitter : root->gameObject()->GetComponentsInChildren<platform::ContentSizeFitter>())
        fitter->ForceRecompute();
    UIManager::Instance().ForceRebuildLayoutImmediate(root);
}
}  // namespace

// The child names given here are the paths Awake looks up, so renaming one on its own leaves its
// field null.
void UIPopDescBox::BuildTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({300, 100});
    auto* group = go.AddComponent<platform::VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    auto* fitter = go.AddComponent<platform::ContentSizeFitter>();
    // Preferred size in both directions lets the box grow and shrink with its content; the 300 x
    // 100 above is a starting size.
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);

    platform::RectTransform* canvas = UIPieces::Child(go.transform(), "Canvas", {300, 100});
    // A hover box never takes the pointer from what it explains, card preview included.
    canvas->gameObject()->AddComponent<platform::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* content = canvas->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    content->SetChildControlWidth(true);
    content->SetChildControlHeight(true);
    content->SetSpacing(6);
    // A slate backing that stands out from the black of space and from the cells alike; opaque, so
    // nothing behind it shows through the words.
    auto* backing = go.AddComponent<platform::Image>();
    backing->SetColor({0.1f, 0.13f, 0.2f, 1});
    // A hover box never takes the pointer from what it explains.
    backing->SetRaycastTarget(false);
    group->SetPadding({14, 14, 10, 10});

    platform::RectTransform* row = UIPieces::Child(canvas->transform(), "IconName", {300, 40});
    auto* rowGroup = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    rowGroup->SetChildControlWidth(true);
    rowGroup->SetChildControlHeight(true);
    rowGroup->SetSpacing(6);
    UIPieces::AddImage(row->transform(), "Icon", {40, 40});
    UIPieces::AddLabel(row->transform(), "Name", 28);
    // Long descriptions wrap at a readable width instead of widening the box past the screen.
    platform::Label* desc = UIPieces::AddLabel(canvas->transform(), "Desc", 22);
    desc->SetWrapping(true);
    desc->gameObject()->AddComponent<platform::LayoutElement>()->SetPreferredWidth(460);
    UIPieces::Child(canvas->transform(), "CardContainer", {200, 280});
    UIPieces::AddLabel(canvas->transform(), "CardKeywords", 20);
    platform::RectTransform* radar = UIPieces::Child(canvas->transform(), "RadarMap", {200, 200});
    UIRadarMap::BuildTemplate(*radar->gameObject());
    go.AddComponent<UIPopDescBox>();
}

void UIPopDescBox::Awake() {
    BaseUI::Awake();
    platform::Transform* t = transform();
    // The unused pointer argument only carries the component type, so that C can be deduced. A
    // missing path or component gives null, which is why later code tests the fields before use.
    auto comp = [t]<class C>(const char* path, C*) -> C* {
        platform::Transform* found = t->Find(path);
        return found ? found->gameObject()->GetComponent<C>() : nullptr;
    };
    Icon = comp("Canvas/IconName/Icon", static_cast<platform::Image*>(nullptr));
    Name = comp("Canvas/IconName/Name", static_cast<platform::Label*>(nullptr));
    Desc = comp("Canvas/Desc", static_cast<platform::Label*>(nullptr));
    CardContainer = comp("Canvas/CardContainer", static_cast<platform::RectTransform*>(nullptr));
    CardKeywords = comp("Canvas/CardKeywords", static_cast<platform::Label*>(nullptr));
    RadarMap = comp("Canvas/RadarMap", static_cast<UIRadarMap*>(nullptr));
    Canvas = comp("Canvas", static_cast<platform::CanvasGroup*>(nullptr));
}

void UIPopDescBox::OnSpawned() {
    BaseUI::OnSpawned();
    ClearAnim();
}

void UIPopDescBox::OnDespawned() {
    // Ends the tweens before the base class handles the despawn, so none goes on running in a
    // despawned box.
    ClearAnim();
    BaseUI::OnDespawned();
}

void UIPopDescBox::Update() {
    BaseUI::Update();
    if (IsBindToMouse) RefreshToMousePosition(false);
}

void UIPopDescBox::SetMessage(Vector3 pos, Vector3 offset, const std::string& icon, const std::string& name,
                              const std::string& desc, const std::string& cardID, platform::Color color) {
    // Transparent black stands for "no tint given", as SetMessageWithRadarMap passes it, and
    // becomes white.
    if (color == platform::Color{0, 0, 0, 0}) color = platform::Color::white();
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon, color);
    }
    if (Name) {
        EmojiText::Get(Name)->SetText(name, true, nullptr, false);
        ExtendFunc::TrySetActive(Name->gameObject(), !name.empty());
    }
    if (Desc) {
        EmojiText::Get(Desc)->SetText(desc, true, nullptr, true);
        ExtendFunc::TrySetActive(Desc->gameObject(), !desc.empty());
    }
    // The parent row holds both icon and name, so it is hidden only when both are empty; a name
    // without an icon keeps it.
    if (Icon)
        ExtendFunc::TrySetActive(Icon->transform()->parent()->gameObject(), !name.empty() || !icon.empty());
    // Each new message drops the mouse binding, so BindToMouse has to be called after SetMessage.
    IsBindToMouse = false;
    // Done before Refresh, so that the card's keywords count in the layout.
    AddCard(cardID);
    // Kept for RefreshToMousePosition, which reuses it while the box follows the pointer.
    Offset = offset;
    Refresh(pos, offset);
    HideRadarMap();
}

void UIPopDescBox::SetMessageWithRadarMap(Vector3 pos, Vector3 offset, const std::string& icon,
                                          const std::string& name, const std::string& desc, int cornerCount,
                                          int circleLineCount, const std::vector<std::string>& titleTextList,
                                          const std::vector<float>& progressList, const std::string& cardID) {
    // SetMessage ends by hiding the chart, so showing it must come second.
    SetMessage(pos, offset, icon, name, desc, cardID, {0, 0, 0, 0});
    ShowRadarMap(cornerCount, circleLineCount, titleTextList, progressList);
}

void UIPopDescBox::Refresh(Vector3 pos, Vector3 offset) {
    transform()->SetPosition(pos);
    // The size must be up to date before RefreshPosition fits the box within the screen.
    FitAndRebuild(transform());
    if (Canvas) {
        auto setting = ConfigGlobalSetting::GetConfig();
        UIPieces::FadeIn(Canvas, FadeTweener,
                         UIPieces::Seconds(setting ? setting->BuffDescBoxFadeInDuration : nullptr));
    }
    // The finish call holds a weak handle, so it does nothing if the box is gone by then.
    platform::Weak<UIPopDescBox> self(this);
    RefreshPosition(pos, offset, true, [self] {
        if (UIPopDescBox* box = self.Get()) box->SlideIn();
    });
}

void UIPopDescBox::SlideIn() {
    // No new slide while one runs: home is read from the current position, so a restart halfway
    // would take that point as home. With home (0, 0) and shift (0, -20), a restart at (0, -10)
    // would end at (0, -10). A box bound to the mouse does not slide either, as Update keeps
    // placing it.
    if (!gameObject()->activeInHierarchy() || IsBindToMouse || SlideTweener.IsActive() || !Canvas) return;
    auto* slid = platform::RectTransform::Of(Canvas->gameObject());
    if (!slid) return;
    auto setting = ConfigGlobalSetting::GetConfig();
    Vector2 shift = setting ? setting->KeywordBoxSlideInOffset : Vector2{};
    Vector2 home = slid->anchoredPosition();
    // Jumps to home plus shift, and the tween then returns to home. The content moves inside the
    // box, so the position RefreshPosition gave the root is not disturbed.
    slid->SetAnchoredPosition(home + shift);
    SlideTweener =
        platform::Tween::To([slid] { return slid->anchoredPosition(); },
                            [slid](Vector2 p) { slid->SetAnchoredPosition(p); }, home,
                            UIPieces::Seconds(setting ? setting->KeywordBoxSlideInDuration : nullptr))
            .SetTarget(slid)
            .SetKeepAlive(true);
}

void UIPopDescBox::RefreshPosition(Vector3 pos, Vector3 offset, bool isOut,
                                   std::function<void()> finishCall) {
    UIManager::Instance().SetUIAtPositionLimitedInScreen(platform::RectTransform::Of(gameObject()), pos,
                                                         {offset.x, offset.y}, {0, 0, 0, 0}, isOut,
                                                         std::move(finishCall));
}

void UIPopDescBox::RefreshToMousePosition(bool isOut) {
    Vector3 mouse = MouseManager::Instance().GetMousePosZDist();
    Vector3 pos = UIManager::Instance().ScreenPosToUICameraWorldPos({mouse.x, mouse.y});
    // No finish call is passed, so following the pointer does not start a slide.
    RefreshPosition(pos, Offset, isOut, nullptr);
}

void UIPopDescBox::BindToMouse(bool isBind) {
    IsBindToMouse = isBind;
    // Moves the box at once instead of at the next Update; unbinding does so too, and the box then
    // stays there.
    RefreshToMousePosition(true);
}

void UIPopDescBox::ClearAnim() {
    // The fade jumps to its end, so the box is not left half transparent; the slide stops where it
    // is and its handle is emptied.
    if (FadeTweener.IsActive()) FadeTweener.Complete();
    if (SlideTweener.IsActive()) SlideTweener.Kill(false);
    SlideTweener = {};
}

void UIPopDescBox::ClearCard() {
    if (CardContainer) Factory::Instance().DestroyChildren(CardContainer->transform());
}

void UIPopDescBox::AddCard(const std::string& cardID) {
    ClearCard();
    bool has = !cardID.empty();
    if (CardContainer) ExtendFunc::TrySetActive(CardContainer->gameObject(), has);
    if (CardKeywords) ExtendFunc::TrySetActive(CardKeywords->gameObject(), has);
    // An empty ID leaves the container cleared and both card parts hidden.
    if (!has) return;
    // The card object of the preview belongs to the cards subsystem; its keywords come from the row.
    std::vector<std::string> ids;
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    if (auto row = cards->GetItem(cardID)) ids = row->GetKeywordsIDs();
    // A card without keywords, or an ID that has no row, leaves the list empty and the label
    // hidden.
    if (CardKeywords) ExtendFunc::TrySetActive(CardKeywords->gameObject(), !ids.empty());
    auto& keywords = KeywordManager::Instance();
    // This buffer is shared: it is cleared before use, then copied out and cleared again before
    // SetText, so the label's text does not depend on it.
    std::string& sb = CommonValue::SB;
    sb.clear();
    auto colon = TranslatedString::Punctuation("Colon");
    for (size_t i = 0; i < ids.size(); ++i) {
        sb += fmt::format("{0}{1}{2}", keywords.GetKeyword(ids[i]), colon ? colon->ToString() : std::string(),
                          keywords.GetKeywordDesc(ids[i]));
        sb += '\n';
        // A blank line separates two entries, and the last one ends with a single line break.
        if (i + 1 < ids.size()) sb += '\n';
    }
    std::string text = sb;
    sb.clear();
    if (CardKeywords) EmojiText::Get(CardKeywords)->SetText(text, true, nullptr, false);
}

void UIPopDescBox::ShowRadarMap(int cornerCount, int circleLineCount,
                                const std::vector<std::string>& titleTextList,
                                const std::vector<float>& progressList) {
    if (!RadarMap) return;
    RadarMap->gameObject()->SetActive(true);
    RadarMap->Init(cornerCount, circleLineCount, titleTextList, progressList);
}

// Keeps a reused box from showing the chart of its previous message.
void UIPopDescBox::HideRadarMap() {
    if (RadarMap) RadarMap->gameObject()->SetActive(false);
}
