/*
 * Finds named views and drives them for the rest of the game: it shows and hides panels, moves
 * shared panels between layers, converts positions between cameras and pops up messages, questions
 * and transitions. Most work starts from a name lookup, and a missing view is logged or skipped.
 * SwitchPanels decides which layers are shown, and OpenMovieUI relies on it to bring them back
 * after hiding them. Position methods work in window pixels when the canvas has no camera.
 * CanControlUI keeps a running count, so its calls must be paired.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "battle/UIBtnEndTurn.h"

#include "platform/text/Format.h"

#include "battle/StageManager.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/GameHooks.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/MyFloat.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelQuestion.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/text/Utf8Walk.h"
#include "platform/tween/Tween.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "data/cells/SimpleMessageInfo.h"
#include "ui/UIPanelBase.h"
#include "ui/UIPanelMask.h"
#include "ui/UITransition.h"

using platform::UIView;

namespace {
// The layers shown together by SwitchPanels(0) and hidden by its other modes.
constexpr const char* kModeLayers[] = {"BackgroundLayer", "MainLayer", "MidLayer", "UpLayer"};

void SetActive(const platform::Weak<platform::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

// Goes through GetPanel, which logs nothing, so a panel that does not exist is passed over quietly
// by the placing code.
platform::Transform* PanelTransform(UIManager& ui, std::string_view name) {
    UIView* view = ui.GetPanel(name);
    return view ? view->transform() : nullptr;
}

UIPanelBaseCore* PanelBaseOf(UIView* view) {
    return view ? view->gameObject()->GetComponent<UIPanelBaseCore>() : nullptr;
}
}  // namespace

// ---- lookup ----

UIView* UIManager::GetPanel(std::string_view panelName) const {
    // The plain category is tried first, then "Panel1" up to "Panel9", and the search stops at the
    // first category that holds the name. A miss returns null without a log, leaving callers to
    // decide whether it is an error.
    auto found = platform::UIViews::Find("Panel", panelName);
    for (int i = 1; found.empty() && i <= 9; ++i)
        found = platform::UIViews::Find(fmt::format("Panel{}", i), panelName);
    return found.empty() ? nullptr : found.front();
}

// Unlike GetPanel, a miss is logged as an error, so use this only for layers that are expected to
// exist.
UIView* UIManager::GetLayer(std::string_view panelName) const {
    UIView* layer = platform::UIViews::FindFirst("UILayer", panelName);
    if (!layer) Logger::LogError(fmt::format("UIManager: no layer \"{}\"", panelName));
    return layer;
}

std::vector<UIView*> UIManager::GetAllLayers() const {
    return platform::UIViews::InCategory("UILayer");
}

platform::UIViewButton* UIManager::GetButton(std::string_view btnName) const {
    auto* button = platform::UIViews::FindFirstButton("General", btnName);
    if (!button) Logger::LogError(fmt::format("UIManager: no button \"{}\"", btnName));
    return button;
}

// ---- panels ----

UIView* UIManager::ShowPanel(std::string_view panelName, bool isAddCancelActionAtOnce) {
    UIView* view = GetPanel(panelName);
    if (!view) {
        Logger::LogError(fmt::format("UIManager: no panel \"{}\" to show", panelName));
        return nullptr;
    }
    view->Show();
    if (isAddCancelActionAtOnce) {
        // The cancel action may run much later, so it keeps its own copy of the name, since the
        // string_view's text may be gone by then, and a weak reference to the view. Listeners to
        // the cancel event can therefore receive null.
        std::string name(panelName);
        platform::Weak<UIView> weak(view);
        CancelKeyManager::Instance().AddCancelAction(
            CancelAction(this, "HidePanel:" + name, [this, name, weak] {
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_PanelCancel, weak.Get());
                HidePanel(name);
            }));
    }
    // Sent after Show and after the cancel action is registered, so a listener finds both already
    // done.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_PanelShowed, view);
    return view;
}

void UIManager::HidePanel(std::string_view panelName) {
    UIView* view = GetPanel(panelName);
    if (!view) {
        Logger::LogError(fmt::format("UIManager: no panel \"{}\" to hide", panelName));
        return;
    }
    view->Hide();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_PanelHide, view);
}

void UIManager::PlaceUnder(platform::Transform* panel, platform::Transform* parent, int childPosition) {
    if (!panel || !parent) return;
    ExtendFunc::TrySetParent(panel, parent, true);
    panel->SetSiblingIndex(childPosition);
}

// These panels get fixed sibling slots each time, because the strategy and fallback modes of
// SwitchPanels may have moved or reordered them. PanelShowCards is placed before PanelKeyword, at
// 1 and 2.
void UIManager::PlacePopUpPanels() {
    if (auto* pop = GetLayer("PopLayer"))
        PlaceUnder(PanelTransform(*this, "PanelAllMissionsAccomplished"), pop->transform(), 0);
    if (auto* fore = GetLayer("ForeLayer")) {
        PlaceUnder(PanelTransform(*this, "PanelShowCards"), fore->transform(), 1);
        PlaceUnder(PanelTransform(*this, "PanelKeyword"), fore->transform(), 2);
    }
}

void UIManager::PlaceModePanels(UIView* layer) {
    if (!layer) return;
    platform::Transform* l = layer->transform();
    // The star nodes' icons and labels lie over the map and under every panel drawn on it.
    PlaceUnder(PanelTransform(*this, "PanelStarNode"), l, 0);
    if (auto* banner = PanelTransform(*this, "PanelBanner"); banner && banner->parent() != l)
        PlaceUnder(banner, l, 1);
    // A panel already under this layer keeps its place among its siblings. Those that do move are
    // put last one after another, so if all three move, PanelItems ends up last.
    for (const char* name : {"PanelAttachment", "PanelShowTeches", "PanelItems"}) {
        auto* panel = PanelTransform(*this, name);
        if (panel && panel->parent() != l) {
            ExtendFunc::TrySetParent(panel, l, true);
            panel->SetAsLastSibling();
        }
    }
}

// Index 0 shows the mode layers, 1 shows the strategy layer, and any other value hides both sets.
// OpenMovieUI picks 0 inside a stage and 1 outside. In modes 0 and 1 the shared panels are moved
// to the layer being shown before the old one is hidden, so they do not vanish along with it.
void UIManager::SwitchPanels(int index) {
    if (index == 0) {
        for (const char* name : kModeLayers)
            if (auto* layer = GetLayer(name)) layer->Show();
        PlacePopUpPanels();
        if (auto* main = GetLayer("MainLayer"))
            if (auto* banner = PanelTransform(*this, "PanelBanner");
                banner && banner->parent() != main->transform())
                PlaceUnder(banner, main->transform(), 1);
        if (auto* mid = GetLayer("MidLayer")) {
            for (const char* name : {"PanelAttachment", "PanelShowTeches", "PanelItems"}) {
                auto* panel = PanelTransform(*this, name);
                if (panel && panel->parent() != mid->transform()) {
                    ExtendFunc::TrySetParent(panel, mid->transform(), true);
                    panel->SetAsLastSibling();
                }
            }
        }
        if (auto* strategy = GetLayer("StrategyLayer")) strategy->Hide();
    } else if (index == 1) {
        UIView* strategy = GetLayer("StrategyLayer");
        if (strategy) strategy->Show();
        PlaceModePanels(strategy);
        PlacePopUpPanels();
        for (const char* name : kModeLayers)
            if (auto* layer = GetLayer(name)) layer->Hide();
    } else {
        for (const char* name : kModeLayers)
            if (auto* layer = GetLayer(name)) layer->Hide();
        if (auto* strategy = GetLayer("StrategyLayer")) strategy->Hide();
        // Puts a panel next to another one, under the same parent, asking for the anchor's current
        // index plus the given step. With the anchor at 3, a step of 1 asks for 4 and a step of 0
        // asks for 3. If the panel, the anchor or its parent is missing, nothing moves.
        auto besides = [this](const char* panelName, const char* anchorName, int after) {
            auto* panel = PanelTransform(*this, panelName);
            auto* anchor = PanelTransform(*this, anchorName);
            if (panel && anchor && anchor->parent())
                PlaceUnder(panel, anchor->parent(), anchor->GetSiblingIndex() + after);
        };
        // PanelItems must be placed first, because the last call below uses it as its anchor.
        besides("PanelItems", "PanelCreateRole", 1);
        besides("PanelShowCards", "PanelOption", 0);
        besides("PanelKeyword", "PanelOption", 0);
        besides("PanelAllMissionsAccomplished", "PanelItems", 1);
    }
}

void UIManager::SetUISortingOrderOverLayer(platform::Canvas* canvas, std::string_view layerName,
                                           int sortingOrderOffset) {
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    // The offset is added to the layer's own order: a layer at 100 with an offset of 5 gives 105.
    // With an empty layer name, or a layer or canvas that is not found, the offset alone becomes
    // the order.
    int order = sortingOrderOffset;
    if (!layerName.empty())
        if (auto* layer = GetLayer(layerName))
            if (auto* layerCanvas = layer->canvas()) order += layerCanvas->sortingOrder();
    canvas->SetSortingOrder(order);
}

void UIManager::SetUISortingOrderOverLayer(UIView* view, std::string_view layerName, int sortingOrderOffset) {
    if (view) SetUISortingOrderOverLayer(view->canvas(), layerName, sortingOrderOffset);
}

// Goes back to inherited sorting with order 0. An override the canvas had earlier is not
// remembered, so it has to be set again by whoever needs it.
void UIManager::RestoreUISortingOrder(platform::Canvas* canvas) {
    if (!canvas) return;
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
}

void UIManager::RestoreUISortingOrder(UIView* view) {
    if (view) RestoreUISortingOrder(view->canvas());
}

// ---- movie mode and lock ----

void UIManager::OpenMovieUI(bool isOpen, bool isShowTopBlackBanner, bool IsShowBottomBlackBanner) {
    MainScene* scene = MainScene::Instance();
    UIView* movie = GetLayer("MovieLayer");
    if (isOpen) {
        if (scene) {
            // The banners are set before the check for an open movie layer, so a second opening
            // call can still change which of them are shown.
            SetActive(scene->TopMovieBlackBanner, isShowTopBlackBanner);
            SetActive(scene->BottomMovieBlackBanner, IsShowBottomBlackBanner);
        }
        if (!movie || movie->IsVisible()) return;
        for (UIView* layer : GetAllLayers()) {
            // TopLayer is left exactly as it is; each other layer except the movie's own is
            // hidden.
            if (layer->viewName() == "TopLayer") continue;
            if (layer->viewName() == "MovieLayer")
                layer->Show();
            else
                layer->Hide();
        }
        if (scene) SetActive(scene->UIVFXLayer, false);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ShowMovieUI);
        return;
    }
    if (!movie || movie->IsHidden()) return;
    // Opening hid these two layers as well, and SwitchPanels shows neither of them, so they are
    // brought back by hand here.
    if (auto* pop = GetLayer("PopLayer")) pop->Show();
    if (auto* fore = GetLayer("ForeLayer")) fore->Show();
    movie->Hide();
    if (scene) SetActive(scene->UIVFXLayer, true);
    // The layers that were up before the movie are not recorded; the choice is made anew from
    // whether a stage is running now.
    SwitchPanels(StageManager::Instance().IsInStage ? 0 : 1);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_HideMovieUI);
}

bool UIManager::IsMovieUIOpened() const {
    // Asks the view registry directly instead of GetLayer, so polling this does not log an error
    // when there is no movie layer. A layer still on its way in counts as open.
    UIView* movie = platform::UIViews::FindFirst("UILayer", "MovieLayer");
    return movie && (movie->IsShowing() || movie->IsVisible());
}

// Requests are counted, not stored as a flag. Two calls with false bring the count to 2, and the
// mask stays up until the second call with true brings it back to 0. The escape panel's block
// count moves in step, so pair the calls exactly.
void UIManager::CanControlUI(bool can) {
    if (can) {
        UIPanelESC::ReduceBlock();
        --CanControlUICount;
    } else {
        UIPanelESC::AddBlock();
        ++CanControlUICount;
    }
    if (MainScene* scene = MainScene::Instance()) SetActive(scene->UIMask, CanControlUICount != 0);
}

// Tests the escape panel's block count and not CanControlUICount, so a block added without going
// through CanControlUI also makes this false.
bool UIManager::IsCanControlUI() const {
    return platform::MasterCanvas::Get() && UIPanelESC::Blocks == 0 && !IsMovieUIOpened();
}

bool UIManager::IsFocusOnInputText() const {
    auto* events = platform::EventSystem::current();
    if (!events) return false;
    auto* selected = events->currentSelectedGameObject();
    return selected && selected->GetComponent<platform::InputField>();
}

// ---- positions ----

float UIManager::CanvasRatio() const {
    // Window pixels per canvas unit, with 1080 as the reference height: a window 2160 high gives
    // 2, one 720 high gives about 0.67.
    return static_cast<float>(platform::Screen::height()) / 1080.0f;
}

// Null means either no master canvas or a canvas without a camera. The position methods below
// treat both as pixel space.
platform::Camera* UIManager::GetUICamera() const {
    auto* canvas = platform::MasterCanvas::Get();
    return canvas ? canvas->worldCamera() : nullptr;
}

namespace {
float PlaneDistance() {
    auto* canvas = platform::MasterCanvas::Get();
    return canvas ? canvas->planeDistance() : 0;
}

// A point behind the battle camera has no place on the screen.
platform::Vector3 OnOverlay(platform::Vector3 screen, platform::Vector2 offset) {
    if (screen.z < 0) return CommonValue::OutOfWorldPos;
    return {screen.x + offset.x, screen.y + offset.y, 0};
}
}  // namespace

// The two cameras meet in viewport coordinates: the main camera projects the point, and the
// interface camera unprojects it at the canvas's plane distance. The offset is in pixels, so it is
// added in screen space. In a window 1920 wide, a point at x 960 with an offset of 96 becomes
// 1056, or 0.55 of the viewport.
platform::Vector3 UIManager::WorldPosToUICameraWorldPos(platform::Vector3 pos,
                                                        platform::Vector2 offset) const {
    platform::Camera* main = platform::Camera::main();
    if (!main) return CommonValue::OutOfWorldPos;
    platform::Camera* ui = GetUICamera();
    // An overlay canvas has no camera: its world space is the window's pixels.
    if (!ui) return OnOverlay(main->WorldToScreenPoint(pos), offset);
    platform::Vector3 viewport;
    if (offset.x != 0 || offset.y != 0) {
        platform::Vector3 screen = main->WorldToScreenPoint(pos);
        screen.x += offset.x;
        screen.y += offset.y;
        viewport = main->ScreenToViewportPoint(screen);
    } else {
        viewport = main->WorldToViewportPoint(pos);
    }
    return ui->ViewportToWorldPoint({viewport.x, viewport.y, PlaneDistance()});
}

platform::Vector3 UIManager::WorldPosToUICameraScreenPos(platform::Vector3 pos) const {
    platform::Camera* main = platform::Camera::main();
    if (!main) return CommonValue::OutOfWorldPos;
    platform::Camera* ui = GetUICamera();
    if (!ui) return OnOverlay(main->WorldToScreenPoint(pos), {});
    platform::Vector3 v = main->WorldToViewportPoint(pos);
    return ui->ViewportToScreenPoint({v.x, v.y, PlaneDistance()});
}

// Without a camera the pixel position already is the world position; otherwise the point is placed
// on the canvas plane.
platform::Vector3 UIManager::ScreenPosToUICameraWorldPos(platform::Vector2 screenPos) const {
    platform::Camera* ui = GetUICamera();
    if (!ui) return {screenPos.x, screenPos.y, 0};
    return ui->ScreenToWorldPoint({screenPos.x, screenPos.y, PlaneDistance()});
}

platform::Vector3 UIManager::WorldPosToViewportPoint(platform::Vector3 pos) const {
    platform::Camera* main = platform::Camera::main();
    return main ? main->WorldToViewportPoint(pos) : platform::Vector3{};
}

// Places a box and then pushes it back inside the window. All the checks are done in window
// pixels, so sizes and the offset, given in canvas units, are first multiplied by the canvas
// ratio.
void UIManager::LimitedInScreen(platform::RectTransform* root, platform::Vector3 uiPos,
                                platform::Vector2 offset, platform::Vector4 margin) {
    if (!root) return;
    platform::Camera* ui = GetUICamera();
    const float r = CanvasRatio();
    const float screenW = static_cast<float>(platform::Screen::width());
    const float screenH = static_cast<float>(platform::Screen::height());
    root->transform()->SetPosition(uiPos);
    platform::Vector3 s =
        ui ? ui->WorldToScreenPoint(root->transform()->position()) : root->transform()->position();
    s.x += offset.x * r;
    s.y += offset.y * r;
    // Only x and y are corrected; the depth is kept because the camera needs it to turn the pixel
    // position back into a world position.
    const float depth = s.z;
    // A box with a size fitter takes its size from its content, others from their rect. At a ratio
    // of 2, a box of 300 by 100 measures 600 by 200 pixels.
    auto measure = [&] {
        platform::Vector2 size = root->GetComponent<platform::ContentSizeFitter>()
                                     ? Util::GetContentSizeFitterSize(root)
                                     : root->rect().size();
        return platform::Vector2{size.x * r, size.y * r};
    };
    platform::Vector2 size = measure();
    platform::Vector2 p = root->pivot();
    platform::Vector3 k = root->transform()->localScale();
    // The margin's x and z are added together for the vertical checks, y and w for the horizontal
    // ones, and the whole sum is kept at either edge. A margin of {10, 20, 10, 20} gives 20
    // vertically and 40 horizontally.
    const float mv = margin.x + margin.z;
    const float mh = margin.y + margin.w;
    // The pivot's share of the height lies below the position. With s.y at 30, a height of 100,
    // pivot 0.5, scale 1 and no margin, b is -20 and the box is raised to 50.
    if (float b = s.y - (mv + size.y * p.y) * k.y; b < 0) s.y -= b;
    if (float l = s.x - (mh + size.x * p.x) * k.x; l < 0) s.x -= l;
    size = measure();
    // The part of the box beyond the pivot, towards the top or right: a length of 200 with pivot
    // 0.25 gives 150. Pivots outside 0 to 1 are treated as the nearest end.
    auto extent = [](float length, float pivot) {
        if (pivot >= 1) return 0.0f;
        if (pivot <= 0) return length;
        return length * (1 - pivot);
    };
    const float ex = extent(size.x, p.x);
    const float ey = extent(size.y, p.y);
    // These checks come last, so the top and right edges win when the box is too big. In a window
    // 1080 high, a box of 1200 with pivot 0.5, scale 1 and no margin is first raised to 600, then
    // lowered to 480, leaving 120 pixels below the window.
    if (float t = s.y + (mv + ey) * k.y; t > screenH) s.y -= t - screenH;
    if (float q = s.x + (mh + ex) * k.x; q > screenW) s.x -= q - screenW;
    root->transform()->SetPosition(ui ? ui->ScreenToWorldPoint({s.x, s.y, depth})
                                      : platform::Vector3{s.x, s.y, depth});
}

void UIManager::SetUIAtPositionLimitedInScreen(platform::RectTransform* root, platform::Vector3 uiPos,
                                               platform::Vector2 offset, platform::Vector4 margin,
                                               bool isSetOutOfScreenFirst, Action finishCall) {
    if (!root) return;
    // Placement waits for the next frame, so the box is moved out of view meanwhile and is not
    // seen at its old position.
    if (isSetOutOfScreenFirst) root->transform()->SetPosition(CommonValue::OutOfWorldPos);
    // The box may be destroyed before the next frame, hence the weak reference. The finish call
    // still runs in that case, but a null root returns above without calling it.
    platform::Weak<platform::RectTransform> weak(root);
    TimerManager::Instance().SetNextFrameAndForget([this, weak, uiPos, offset, margin, finishCall] {
        if (auto* r = weak.Get()) LimitedInScreen(r, uiPos, offset, margin);
        if (finishCall) finishCall();
    });
}

// ---- layout and material ----

void UIManager::SetUIGray(bool isGray, platform::Transform* root) {
    if (!root) return;
    MainScene* scene = MainScene::Instance();
    // Without a scene there is no gray material to name, so a request for gray then has the same
    // effect as a request to remove it.
    std::string material = isGray && scene ? scene->UIGrayMat : std::string();
    for (auto* image : root->gameObject()->GetComponentsInChildren<platform::Image>())
        ExtendFunc::TrySetMaterial(image, material);
}

void UIManager::ForceRebuildLayoutImmediate(platform::Transform* root) {
    if (auto* rect = platform::RectTransform::Of(root))
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UIManager::ForceRebuildLayoutImmediateWithRoot(platform::Transform* root) {
    if (!root) return;
    for (auto* group : root->gameObject()->GetComponentsInChildren<platform::LayoutGroup>())
        ForceRebuildLayoutImmediate(group->transform());
}

void UIManager::ForceRebuildSizeFitter(platform::ContentSizeFitter* fitter) {
    if (!fitter) return;
    // Width goes first because the height of wrapped content depends on it.
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
}

void UIManager::ForceRebuildSizeFitterWithRoot(platform::Transform* root) {
    if (!root) return;
    for (auto* fitter : root->gameObject()->GetComponentsInChildren<platform::ContentSizeFitter>())
        ForceRebuildSizeFitter(fitter);
}

platform::RectTransform* UIManager::RaycastFirstUIInPos(platform::Vector3 uiWorldPos) const {
    auto* events = platform::EventSystem::current();
    if (!events) return nullptr;
    platform::Camera* ui = GetUICamera();
    // The raycast wants pixels. Without an interface camera the given position is in pixels
    // already.
    platform::Vector3 screen = ui ? ui->WorldToScreenPoint(uiWorldPos) : uiWorldPos;
    platform::GameObject* hit = events->RaycastFirst({screen.x, screen.y});
    return hit ? platform::RectTransform::Of(hit) : nullptr;
}

bool UIManager::IsCanHoverBtnEndTurn() const {
    UIBtnEndTurn* button = UIBtnEndTurn::Instance();
    return button && button->IsNoUIOverlap();
}

// The index counts from 1. Anything out of range, such as the -1 passed by the fragment overload,
// skips the lookup and uses the default local point, so callers still get a position on the label.
platform::Vector3 UIManager::GetPosAtText(const platform::Canvas*, const platform::Label* text, int charIndex) const {
    if (!text) return {};
    platform::Vector2 local;
    const platform::TextInfo& info = text->textInfo();
    // Counts characters and not bytes, since text outside ASCII takes several bytes per character
    // in UTF-8. The layout data is checked as well, because it may hold fewer entries than the
    // text.
    int length = static_cast<int>(platform::CharacterCount(text->text()));
    if (charIndex >= 1 && charIndex <= length && charIndex - 1 < static_cast<int>(info.characterInfo.size())) {
        // Layout is in the label's own units already, so the canvas scale needs no undoing here.
        const platform::TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(charIndex - 1)];
        local = (c.bottomLeft + c.topRight) * 0.5f;
    }
    return text->transform()->TransformPoint(platform::Vector3(local));
}

platform::Vector3 UIManager::GetPosAtText(const platform::Label* text, const std::string& strFragment) const {
    if (!text) return {};
    auto at = text->text().find(strFragment);
    if (strFragment.empty() || at == std::string::npos) return GetPosAtText(platform::MasterCanvas::Get(), text, -1);
    // The find result is a byte offset, so it is turned into a character count. For "12" in "Deal
    // 12 damage", i is 5 and n is 2, so characters 6 and 7 are looked up and the midpoint between
    // them is returned. Only the first occurrence counts.
    int i = static_cast<int>(platform::CharacterCount(text->text().substr(0, at)));
    int n = static_cast<int>(platform::CharacterCount(strFragment));
    platform::Vector3 a = GetPosAtText(platform::MasterCanvas::Get(), text, i + 1);
    platform::Vector3 b = GetPosAtText(platform::MasterCanvas::Get(), text, i + n);
    return (a + b) * 0.5f;
}

// Tests a single point, the element's own position. The topmost hit must be this very element, so
// a child lying over that point also makes the result false.
bool UIManager::IsNoOtherUIsOverlapUI(platform::RectTransform* ui) const {
    if (!ui) return false;
    platform::RectTransform* hit = RaycastFirstUIInPos(ui->transform()->position());
    return hit && hit == ui;
}

// ---- short messages ----

namespace {
// The plate's height for one line; the template's.
constexpr float kMessageHeight = 60;
}  // namespace

void UIManager::ShowMessage(const std::string& msg, float duration, const std::vector<std::any>& args) {
    ShowMessage(SimpleMessageInfo(msg, std::make_shared<MyFloat>(duration)), args);
}

void UIManager::ShowMessage(const SimpleMessageInfo& info, const std::vector<std::any>& args) {
    platform::UIPopup* pop = platform::UIPopupManager::Show("SimpleMessage", false);
    if (!pop) return;
    if (UIView* host = GetPanel("PanelPopSimpleMessage"))
        ExtendFunc::TrySetParent(pop->transform(), host->transform(), true);
    std::string text;
    // Formatting is used only when there are arguments; otherwise the text is taken as it is.
    if (info.Message) text = args.empty() ? info.Message->ToString() : info.Message->ToStringFormat(args);
    SetPopDataLabels(pop, {text});
    pop->SetAutoHide(true, info.Duration ? info.Duration->Value() : 0);
    auto labels = pop->labels();
    if (!labels.empty()) {
        // The plate grows to a long message's lines (a pooled one shrinks back for a short one).
        auto* rect = platform::RectTransform::Of(pop->gameObject());
        const float width = rect ? rect->sizeDelta().x : 0;
        // The plate is never lower than 60. A text 45 high needs 53 with its padding and gets 60,
        // while one 90 high gets 98.
        const float height = std::max(kMessageHeight, labels.front()->GetPreferredValues(text, width).y + 8);
        // The popup, its background and the label get the same size so they stay aligned; a part
        // that is not found is skipped.
        for (platform::Transform* part : {pop->transform(), pop->transform()->Find("BG"), labels.front()->transform()})
            if (auto* r = part ? platform::RectTransform::Of(part->gameObject()) : nullptr) r->SetSizeDelta({width, height});
        platform::Transform* first = labels.front()->transform();
        // The label's own scale must be read before it is enlarged, as it is the value the tween
        // shrinks back to.
        platform::Vector3 own = first->localScale();
        first->SetLocalScale({1.5f, 1.5f, 1.5f});
        platform::Tween::Scale(first, own, 0.4f);
    }
}

// Texts and labels are paired by position, and the surplus on either side is ignored: one text for
// three labels changes only the first.
void UIManager::SetPopDataLabels(platform::UIPopup* pop, const std::vector<std::string>& labels) {
    if (!pop || labels.empty()) return;
    auto popLabels = pop->labels();
    for (size_t i = 0; i < popLabels.size() && i < labels.size(); ++i)
        if (popLabels[i]) ExtendFunc::SetText(popLabels[i], labels[i], true, nullptr, true, false);
}

// This and the short methods below each tie one text key, written as category and key around a
// bar, to a display time, so game code does not repeat either.
void UIManager::ShowMessageNeedToExploreStarNode() {
    ShowMessage("Strategy|Need_To_Explore_Star_Node", 1);
}
void UIManager::ShowMessageNotMeetPrerequisites() {
    ShowMessage("Strategy|Not_Meet_Prerequisites", 1);
}
void UIManager::ShowMessageNotEnoughResources() {
    ShowMessage("Strategy|Not_Enough_Resources", 1);
}
void UIManager::ShowMessageCannotBuild() {
    ShowMessage("Strategy|Can_Not_Build_Structure", 1);
}
void UIManager::ShowMessageInvalidAttachmentType() {
    ShowMessage("Strategy|Invalid_Attachment_Type", 0.5f);
}
void UIManager::ShowMessageInvalidTarget() {
    ShowMessage("Battle|Invalid_Target", 0.5f);
}
void UIManager::ShowMessageNotPlayerTurn() {
    ShowMessage("Battle|Not_Player_Turn", 0.5f);
}
void UIManager::ShowMessageNotValidCardInDrawPile() {
    ShowMessage("Battle|Not_Valid_Card_In_Draw_Pile", 0.5f);
}
void UIManager::ShowMessageNeedXBandwidth(int need) {
    // The number travels as an int inside std::any. Having an argument is also what makes
    // ShowMessage take its formatting path.
    ShowMessage("Battle|Need_X_Bandwidth", 0.5f, {std::any(need)});
}
void UIManager::ShowMessageDisarmd() {
    ShowMessage("Battle|Disarmed", 0.6f);
}
void UIManager::ShowMessageCannotMove() {
    ShowMessage("Battle|CannotMove", 0.5f);
}
void UIManager::ShowMessageNotEnoughAttackPoints() {
    ShowMessage("Battle|Not_Enough_Attack_Points", 1);
}
void UIManager::ShowMessageNoCardsInExhaustPile() {
    ShowMessage("Strategy|No_Cards_In_Exhaust_Pile", 1);
}
void UIManager::ShowOnlyOneCardInDeck() {
    ShowMessage("Strategy|Only_One_Card_In_Deck", 1);
}

// ---- question boxes ----

void UIManager::PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                            const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback) {
    UIPanelQuestion::Question(title, msg, icon, {}, {}, toggleLabel, toggleIsOn, std::move(toggleCallback));
}

// The single callback becomes the first entry of the callback list, while the label list stays
// empty.
void UIManager::PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                            Action callback, const std::string& toggleLabel, bool toggleIsOn,
                            ToggleCall toggleCallback) {
    UIPanelQuestion::Question(title, msg, icon, {}, {std::move(callback)}, toggleLabel, toggleIsOn,
                              std::move(toggleCallback));
}

void UIManager::PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                            const std::string& anotherLabel, Action anotherCallback,
                            const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback) {
    // Labels and callbacks match by index: the cancel button comes first with a null callback, and
    // the other button second with the caller's.
    UIPanelQuestion::Question(
        title, msg, icon, {TranslatedString::Get("Menu|Cancel")->ToString(), anotherLabel},
        {nullptr, std::move(anotherCallback)}, toggleLabel, toggleIsOn, std::move(toggleCallback));
}

void UIManager::PopQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                            const std::vector<std::string>& buttonLabels,
                            const std::vector<Action>& buttonCallbacks, const std::string& toggleLabel,
                            bool toggleIsOn, ToggleCall toggleCallback) {
    UIPanelQuestion::Question(title, msg, icon, buttonLabels, buttonCallbacks, toggleLabel, toggleIsOn,
                              std::move(toggleCallback));
}

// ---- transitions and the timed black mask ----

void UIManager::StartTransition(const std::string& msg, WorkCall startCall, WorkCall endCall,
                                bool isShowHourglass, bool isInstantly, int showGuideIndex, bool isWaitAnyKey,
                                bool isFadeOutBlackMaskFirst) {
    StartTransition(msg, "", std::move(startCall), std::move(endCall), isShowHourglass, isInstantly,
                    showGuideIndex, isWaitAnyKey, isFadeOutBlackMaskFirst);
}

// The work is handed to the component on the transition panel. If the panel or component is
// missing, an error is logged and neither the start call nor the end call is run.
void UIManager::StartTransition(const std::string& msg, const std::string& title, WorkCall startCall,
                                WorkCall endCall, bool isShowHourglass, bool isInstantly, int showGuideIndex,
                                bool isWaitAnyKey, bool isFadeOutBlackMaskFirst) {
    UIView* view = GetPanel("PanelTransition");
    UITransition* transition = view ? view->gameObject()->GetComponent<UITransition>() : nullptr;
    if (!transition) {
        Logger::LogError("UIManager: no transition panel");
        return;
    }
    transition->StartTransition(msg, title, std::move(startCall), std::move(endCall), isShowHourglass,
                                isInstantly, showGuideIndex, isWaitAnyKey, isFadeOutBlackMaskFirst);
}

// The finish call is run right here when there is no title to show or no mask panel, so a sequence
// waiting on it goes on.
void UIManager::ShowMaskForAWhile(float fadeInTime, float textFadeInTime, float persistenceTime,
                                  float fadeOutTime, const std::string& title, Action finishCall) {
    if (title.empty()) {
        if (finishCall) finishCall();
        return;
    }
    UIView* view = GetPanel("PanelMask");
    UIPanelMask* mask = view ? view->gameObject()->GetComponent<UIPanelMask>() : nullptr;
    if (!mask) {
        Logger::LogError("UIManager: no mask panel");
        if (finishCall) finishCall();
        return;
    }
    mask->ShowMaskForAWhile(fadeInTime, textFadeInTime, persistenceTime, fadeOutTime, title,
                            std::move(finishCall));
}

// ---- entry points into front-end panels ----

void UIManager::ShowMainMenu() {
    // Calls the panel component's own Show and not ShowPanel, so no cancel action is registered
    // from here.
    if (auto* panel = PanelBaseOf(GetPanel("PanelMainMenu"))) panel->Show();
}

void UIManager::ShowCreateRole() {
    if (auto* panel = PanelBaseOf(GetPanel("PanelCreateRole"))) panel->Show();
}

void UIManager::HideMainMenuPanels() {
    if (auto* panel = PanelBaseOf(GetPanel("PanelMainMenu"))) panel->Hide();
    if (auto* panel = PanelBaseOf(GetPanel("PanelCreateRole"))) panel->Hide();
}

namespace {
// Exists for its initializer, which installs the hook while static objects are being set up. The
// manager instance is fetched only when the hook is called, not at that early point.
const bool g_hooked = [] {
    GameHooks::ShowOnlyOneCardInDeck = [] { UIManager::Instance().ShowOnlyOneCardInDeck(); };
    return true;
}();
}  // namespace
