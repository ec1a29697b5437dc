/*
 * Runs two kinds of story text on one panel: timed dialog lines that scroll and chain by
 * themselves, and conversations with portraits, choices and clicks to advance. A line is read from
 * a table row, may block input and open movie mode, and passes its callback along the chain until
 * the last line ends and runs it. Held locks are counted in members so that the ending can return
 * what was taken. The panel also moves between the battle, strategy and movie layers. Both kinds
 * share the callback, the black screen and the UI lock count.
 */
#include "ui/UIPanelDialog.h"

#include <algorithm>
#include <set>

#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "data/records/OneCard.h"
#include "input/CancelKeyManager.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "input/InputManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/ImagePath.h"
#include "data/TernaryBool.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldState.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "data/cells/SFXPlayer.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIItemCharacter.h"
#include "ui/UIItemCommunicationSelect.h"
#include "ui/UIManager.h"

namespace {
std::string T(const TranslatedStringPtr& v) {
    return v ? v->ToString() : std::string{};
}
// Gives one string for each entry, null entries included, so indexes into the result match those
// of the table list.
std::vector<std::string> Texts(const std::vector<MyStringPtr>& list) {
    std::vector<std::string> out;
    for (const auto& v : list) out.push_back(ValueOr(v));
    return out;
}
// "hero|smile" gives "hero". Without a bar, find returns npos and the whole string is kept.
std::string BeforeBar(const std::string& s) {
    return s.substr(0, s.find('|'));
}

std::shared_ptr<ItemConfigCommunication> CommunicationRow(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigCommunication>()->GetItem(id);
}

// Either list makes a line a choice. Such a line is not pushed on by timer or click, and skipping
// with Cancel halts at it.
bool HasSelection(const ItemConfigCommunication& row) {
    return !row.Selection.empty() || !row.SelectionWithTextOnly.empty();
}

platform::Transform* LayerTransform(const char* name) {
    platform::UIView* layer = UIManager::Instance().GetLayer(name);
    return layer ? layer->transform() : nullptr;
}

bool IsBossStageRunning() {
    auto& stage = StageManager::Instance();
    return stage.IsInStage && stage.ConfigLine && stage.ConfigLine->IsBossStage();
}
}  // namespace

// The list is held by WorldState and not by the panel object, so a panel that is built anew finds
// the same sounds.
std::vector<std::shared_ptr<SFXPlayer>>& UIPanelDialog::PlayingAmbSFX() {
    static auto& list = platform::WorldState::Static<std::vector<std::shared_ptr<SFXPlayer>>>();
    return list;
}

// ---------------------------------------------------------------- widgets

void UIPanelDialog::BuildUI() {
    using platform::UIFactory;
    auto* root = transform();
    BlackScreen = UIFactory::CreateImage("BlackScreen", root, {1920, 1080}, platform::Color{0, 0, 0, 1});
    BlackScreen->SetColor(platform::Color{0, 0, 0, 0});
    // Only the fade: the click mask is what holds the pointer while the screen is black, so a clear
    // screen left behind by a line lets clicks through to the map.
    BlackScreen->SetRaycastTarget(false);
    // The active state of this mask is the on/off flag of the black screen; IsBlackScreenShowed
    // and ShowBlackScreen both read it.
    BlackScreenClickMask =
        UIFactory::CreateImage("BlackScreenClickMask", root, {1920, 1080}, platform::Color{0, 0, 0, 0});
    BlackScreenClickMask->gameObject()->SetActive(false);

    Dialog = UIFactory::CreateObject("Dialog", root);
    Dialog->SetSizeDelta({900, 220});
    Dialog->SetAnchoredPosition({0, -380});
    DialogCG = Dialog->gameObject()->AddComponent<platform::CanvasGroup>();
    Portrait = UIFactory::CreateImage("Portrait", Dialog->transform(), {180, 180});
    Name = UIFactory::CreateLabel("Name", Dialog->transform(), "", 26, {600, 34});
    Scroll = UIFactory::CreateScrollView("Scroll", Dialog->transform(), {680, 150});
    Desc = UIFactory::CreateLabel("Desc", Scroll->content()->transform(), "", 24, {680, 150});

    Communication = UIFactory::CreateObject("Communication", root);
    Communication->SetSizeDelta({1920, 1080});
    LeftContent = UIFactory::CreateObject("LeftContent", Communication->transform());
    LeftContent->SetAnchoredPosition({-500, 0});
    RightContent = UIFactory::CreateObject("RightContent", Communication->transform());
    RightContent->SetAnchoredPosition({500, 0});
    LeftNameBG = UIFactory::CreateImage("LeftNameBG", Communication->transform(), {300, 40});
    LeftNameText = UIFactory::CreateLabel("LeftNameText", LeftNameBG->transform(), "");
    RightNameBG = UIFactory::CreateImage("RightNameBG", Communication->transform(), {300, 40});
    RightNameText = UIFactory::CreateLabel("RightNameText", RightNameBG->transform(), "");
    CommunicationText =
        UIFactory::CreateLabel("CommunicationText", Communication->transform(), "", 26, {1200, 160});
    platform::RectTransform::Of(CommunicationText->gameObject())->SetAnchoredPosition({0, -400});
    SelectionArea = UIFactory::CreateObject("SelectionArea", Communication->transform());
    SelectionArea->SetSizeDelta({600, 400});
    SelectionAreaCG = SelectionArea->gameObject()->AddComponent<platform::CanvasGroup>();
    SelectionContent = UIFactory::CreateObject("SelectionContent", SelectionArea->transform());
    SelectionArea->gameObject()->SetActive(false);
    ShuttleVFXNode = UIFactory::CreateObject("ShuttleVFXNode", Communication->transform());
    ShuttleVFXNode->gameObject()->SetActive(false);
    Communication->gameObject()->SetActive(false);

    // Read while the panel is still where it was created, so MovePanelToBattle can later put it
    // back at the same place among its siblings.
    SiblingIndexInBattle = transform()->GetSiblingIndex();
    // The offsets start from the resting position, and the hidden one then moves left by the
    // dialog's width: a 900 wide dialog at {0, -380} is parked at {-900, -380}.
    UIOffset = MovieUIOffset = UIOutOfScreenOffset = Dialog->anchoredPosition();
    UIOutOfScreenOffset.x = -Dialog->sizeDelta().x;
    SetOutOfScreen();
    GameEventDispatcher::Instance().AddListener(
        CommonValue::GameEvent_Strategy_PlayerSelectCommunicationSelection, this,
        &UIPanelDialog::OnPlayerSelectCommunicationSelection);
}

// Mirrors the registration at the end of BuildUI; without it the dispatcher would still hold a
// listener for a destroyed panel.
void UIPanelDialog::OnDestroy() {
    GameEventDispatcher::Instance().RemoveListener(
        CommonValue::GameEvent_Strategy_PlayerSelectCommunicationSelection, this,
        &UIPanelDialog::OnPlayerSelectCommunicationSelection);
}

bool UIPanelDialog::IsBlackScreenShowed() const {
    return BlackScreenClickMask && BlackScreenClickMask->gameObject()->activeSelf();
}

bool UIPanelDialog::IsInMovieUI() const {
    platform::Transform* movie = LayerTransform("MovieLayer");
    return movie && transform()->parent() == movie;
}

// ---------------------------------------------------------------- lines

void UIPanelDialog::StartDialog(const std::string& id, Action callback, bool isNeedSlideIn, bool isFollowing,
                                bool isOverrideSortingOrder, const std::string& showOverLayer,
                                int sortingOrderOffset) {
    if (!IsVisible()) Show();
    ExtendFunc::TrySetActive(Dialog->gameObject(), true);
    ExtendFunc::TrySetActive(Communication->gameObject(), false);
    // A following line keeps the sorting order given to the first line of its chain, so the order
    // is set or restored only when a chain starts.
    if (!isFollowing) {
        if (isOverrideSortingOrder)
            UIManager::Instance().SetUISortingOrderOverLayer(GetUIView(), showOverLayer, sortingOrderOffset);
        else
            UIManager::Instance().RestoreUISortingOrder(GetUIView());
    }
    // A line still running is ended first, without its follow-up but with its callback. That old
    // callback therefore runs before the new one is stored below, and neither replaces the other.
    if (ConfigLine) CompleteScroll(false, true);

    Callback = std::move(callback);
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigDialog>()->GetItem(id);
    if (!ConfigLine) {
        // Without a row there is nothing to time: the line ends at once.
        Action cb = std::move(Callback);
        // Cleared before the call, so a callback that starts another line does not have its newly
        // stored callback wiped afterwards.
        Callback = nullptr;
        if (cb) cb();
        return;
    }
    ShowBlackScreen(ValueOr(ConfigLine->IsShowBlackScreen), ValueOr(ConfigLine->BlackScreenFadeTime));
    Portrait->SetSprite(ConfigLine->Portrait ? ConfigLine->Portrait->RelativePath : std::string{});
    ExtendFunc::SetText(Name, T(ConfigLine->Name), true);
    ExtendFunc::SetText(Desc, T(ConfigLine->Desc), true);
    ExtendFunc::FadeInText(Desc, ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DialogFadeInDuration));
    // A movie line blocks input even when its own forbid cell is off. UnCheckForbid tests the same
    // two cells, so a change to this condition has to be made there too, or locks and releases no
    // longer match.
    if (ValueOr(ConfigLine->IsForbidPlayerInput) || ValueOr(ConfigLine->IsOpenMovieUI)) ForbidInput();
    if (ValueOr(ConfigLine->IsOpenMovieUI)) {
        // A chained movie line keeps the state recorded by the first line of the chain; recording
        // anew would take the chain's own movie mode for one that was open before it.
        if (m_movieKeptByChain)
            UIManager::Instance().OpenMovieUI(true, true, true);
        else
            OpenMovieUI(true, true);
        MovePanelToMovie();
    } else {
        MovePanelToBattleOrStrategy();
    }
    // Comes after the texts are set, because the scroll decision depends on the height of the new
    // description.
    StartScroll(isNeedSlideIn);
}

// Drops the follow-up line but still runs the callback, so a caller waiting for the end is told.
void UIPanelDialog::StopDialog() {
    if (ConfigLine) CompleteScroll(false, true);
}

void UIPanelDialog::StartScroll(bool isNeedSlideIn) {
    // The old sequence ends in a call to CompleteScroll; left running, it would finish the new
    // line too early.
    ScrollSeq.Kill();
    if (isNeedSlideIn)
        SlideIn();
    else
        SetInScreen();
    Scroll->ScrollToTop();
    const float delay = ValueOr(ConfigLine->DelayTime), scroll = ValueOr(ConfigLine->ScrollTime),
                wait = ValueOr(ConfigLine->WaitTime);
    ScrollSeq = platform::Tween::Sequence();
    ScrollSeq.AppendInterval(delay);
    platform::RectTransform* content = Scroll->content();
    platform::RectTransform* view = platform::RectTransform::Of(Scroll->gameObject());
    // The text has just changed, so the layout is rebuilt at once; otherwise the height compared
    // below could still be that of the previous line.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (platform::LayoutUtility::GetPreferredHeight(content) > view->sizeDelta().y) {
        platform::ScrollRect* s = Scroll;
        // The normalized position runs from 1 at the top to 0 at the bottom.
        ScrollSeq.Append(platform::Tween::Value(1, 0, scroll, [s](float v) {
                             s->SetVerticalNormalizedPosition(v);
                         }).SetEase(platform::Ease::Linear));
    } else {
        // Text that fits waits out the scroll time instead, which keeps the length of a line
        // independent of its text: delay 1, scroll 3 and wait 2 end it after 6 seconds in both
        // branches.
        ScrollSeq.AppendInterval(scroll);
    }
    ScrollSeq.AppendInterval(wait);
    ScrollSeq.AppendCallback([this] { CompleteScroll(true, true); });
    ScrollSeq.SetTarget(this);
}

// Ends the current line in one of two ways: by starting its FollowingDialog with the callback
// carried over, or by closing down and running the callback. With no current line it does nothing,
// so a repeated call has no effect.
void UIPanelDialog::CompleteScroll(bool isPlayFollowingDialog, bool isSlideOut) {
    if (!ConfigLine) return;
    const std::string following = ValueOr(ConfigLine->FollowingDialog);
    if (isPlayFollowingDialog && !following.empty()) {
        auto next = ConfigManager::Instance().GetConfig<ConfigDialog>()->GetItem(following);
        // This and UncheckMovieUI read the cells of ConfigLine to learn what to undo, so both have
        // to run before it is cleared.
        UnCheckForbid();
        // Movie mode is left alone when both lines agree on it. From movie to movie the flag below
        // is raised and the mode stays open; from movie to plain the mode is closed first; from
        // plain to plain there is nothing to close. A missing next row counts as a disagreement.
        const bool keepMovie = next && ValueOr(next->IsOpenMovieUI) == ValueOr(ConfigLine->IsOpenMovieUI);
        if (!keepMovie) UncheckMovieUI();
        m_movieKeptByChain = keepMovie && ValueOr(ConfigLine->IsOpenMovieUI);
        // StartDialog completes a line it finds running, so this one must already be gone or it
        // would be ended twice.
        ConfigLine = nullptr;
        Action cb = std::move(Callback);
        Callback = nullptr;
        StartDialog(following, std::move(cb), false, true, false, "", 0);
        // The flag is meant for the single StartDialog call above and must not reach a later,
        // unrelated line.
        m_movieKeptByChain = false;
        return;
    }
    UnCheckForbid();
    UncheckMovieUI();
    if (isSlideOut) SlideOut();
    ConfigLine = nullptr;
    ScrollSeq.Kill();
    // The callback goes last, with the line, its locks and the sequence already cleared, so that
    // it can start a new dialog at once.
    Action cb = std::move(Callback);
    Callback = nullptr;
    if (cb) cb();
}

void UIPanelDialog::SlideIn() {
    // Finishes a fade still in progress first, so that two fades do not drive the same alpha.
    StopSlide();
    // The tween is built on first use and kept alive for restarting, so its duration is the
    // setting read at that first slide.
    if (SlideInTweener) {
        SlideInTweener.Restart();
        return;
    }
    Dialog->SetAnchoredPosition(InScreenPos());
    DialogCG->SetAlpha(0);
    platform::CanvasGroup* cg = DialogCG;
    SlideInTweener = platform::Tween::Fade(cg, 1.0f, ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DialogSlideDuration))
                         .SetEase(platform::Ease::Linear)
                         .SetKeepAlive(true)
                         .OnComplete([this] { SetInScreen(); });
}

void UIPanelDialog::SlideOut() {
    StopSlide();
    if (SlideOutTweener) {
        SlideOutTweener.Restart();
        return;
    }
    Dialog->SetAnchoredPosition(UIOutOfScreenOffset);
    DialogCG->SetAlpha(1);
    platform::CanvasGroup* cg = DialogCG;
    SlideOutTweener =
        platform::Tween::Fade(cg, 0.0f, ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DialogSlideDuration))
            .SetEase(platform::Ease::Linear)
            .SetKeepAlive(true)
            .OnComplete([this] { SetOutOfScreen(); });
}

void UIPanelDialog::StopSlideIn() {
    if (SlideInTweener.IsPlaying()) SlideInTweener.Complete();
}
void UIPanelDialog::StopSlideOut() {
    if (SlideOutTweener.IsPlaying()) SlideOutTweener.Complete();
}
void UIPanelDialog::StopSlide() {
    StopSlideIn();
    StopSlideOut();
}
void UIPanelDialog::SetInScreen() {
    Dialog->SetAnchoredPosition(InScreenPos());
    IsOutOfScreen = false;
}
void UIPanelDialog::SetOutOfScreen() {
    Dialog->SetAnchoredPosition(UIOutOfScreenOffset);
    IsOutOfScreen = true;
}

// Each lock sent to the manager is counted as a debt of this panel, which lets the end of a
// conversation return the right number.
void UIPanelDialog::TakeUILock() {
    UIManager::Instance().CanControlUI(false);
    ++m_heldUILocks;
}
void UIPanelDialog::ReleaseUILock() {
    // With no lock held nothing is sent, so a surplus call cannot undo a lock that some other
    // holder has taken.
    if (m_heldUILocks <= 0) return;
    UIManager::Instance().CanControlUI(true);
    --m_heldUILocks;
}

void UIPanelDialog::ForbidInput() {
    if (CameraController* camera = CameraController::Instance()) {
        camera->CanControl(false);
        // The weak reference and the count change only when a camera was really blocked; without
        // one, the UI lock alone is taken.
        m_lockedCamera = platform::Weak<CameraController>(camera);
        ++m_heldCameraLocks;
    }
    TakeUILock();
}
void UIPanelDialog::UnforbidInput() {
    // The block goes back to the camera that holds it; one gone with its scene needs nothing back.
    if (m_heldCameraLocks > 0) {
        // The count drops even if the camera is gone, so an old block is not credited to a camera
        // that appears later.
        --m_heldCameraLocks;
        if (CameraController* camera = m_lockedCamera.Get()) camera->CanControl(true);
    }
    ReleaseUILock();
}
void UIPanelDialog::UnCheckForbid() {
    if (ConfigLine && (ValueOr(ConfigLine->IsForbidPlayerInput) || ValueOr(ConfigLine->IsOpenMovieUI))) UnforbidInput();
}

void UIPanelDialog::OpenMovieUI(bool isShowTopBlackBanner, bool isShowBottomBlackBanner) {
    // Has to be read before movie mode is opened; afterwards the answer would be yes in any case,
    // and CloseMovieUI could not tell whether to leave it open.
    IsOrianginalOpenMovieUI = UIManager::Instance().IsMovieUIOpened();
    IsShowTopBanner = isShowTopBlackBanner;
    IsShowBottomBanner = isShowBottomBlackBanner;
    UIManager::Instance().OpenMovieUI(true, isShowTopBlackBanner, isShowBottomBlackBanner);
}
void UIPanelDialog::CloseMovieUI() {
    // If movie mode was open before this panel asked for it, it stays open with the recorded
    // banner flags; otherwise it is closed.
    if (IsOrianginalOpenMovieUI)
        UIManager::Instance().OpenMovieUI(true, IsShowTopBanner, IsShowBottomBanner);
    else
        UIManager::Instance().OpenMovieUI(false);
}
void UIPanelDialog::UncheckMovieUI() {
    if (ConfigLine && ValueOr(ConfigLine->IsOpenMovieUI)) {
        MovePanelToBattleOrStrategy();
        CloseMovieUI();
    }
}

namespace {
// Reparents only when the parent really changes. A negative childPosition leaves the sibling order
// alone, while 0 makes the object the first child. A missing layer leaves everything where it is.
void ParentTo(platform::Transform* t, platform::Transform* parent, int childPosition) {
    if (!t || !parent) return;
    if (t->parent() != parent) t->SetParent(parent, true);
    if (childPosition >= 0) t->SetSiblingIndex(childPosition);
}
void ParentPanelTo(const char* panel, platform::Transform* parent) {
    if (platform::UIView* view = UIManager::Instance().GetPanel(panel))
        ParentTo(view->transform(), parent, -1);
}
}  // namespace

void UIPanelDialog::MovePanelToBattle() {
    ParentTo(transform(), LayerTransform("MainLayer"), SiblingIndexInBattle);
}
void UIPanelDialog::MovePanelToStrategy() {
    ParentTo(transform(), LayerTransform("StrategyLayer"), 1);
}
void UIPanelDialog::MovePanelToBattleOrStrategy() {
    if (StageManager::Instance().IsInStage)
        MovePanelToBattle();
    else
        MovePanelToStrategy();
    // The card and keyword panels return to ForeLayer here because MovePanelToMovieFore takes them
    // into the movie layer for a conversation.
    ParentPanelTo("PanelShowCards", LayerTransform("ForeLayer"));
    ParentPanelTo("PanelKeyword", LayerTransform("ForeLayer"));
}
void UIPanelDialog::MovePanelToMovie() {
    ParentTo(transform(), LayerTransform("MovieLayer"), 0);
}
void UIPanelDialog::MovePanelToMovieFore() {
    platform::Transform* movie = LayerTransform("MovieLayer");
    if (!movie) return;
    if (transform()->parent() != movie) transform()->SetParent(movie, true);
    transform()->SetAsLastSibling();
    // These two come along because a choice can open the card panel while the conversation
    // occupies the movie layer.
    ParentPanelTo("PanelShowCards", movie);
    ParentPanelTo("PanelKeyword", movie);
}

void UIPanelDialog::ShowBlackScreen(bool isShow, float fadeTime) {
    // A repeated request stops here and leaves a running fade undisturbed. On a real change the
    // click mask switches at once, while the picture takes fadeTime to follow.
    if (BlackScreenClickMask->gameObject()->activeSelf() == isShow) return;
    BlackScreenClickMask->gameObject()->SetActive(isShow);
    // Removes the previous fade so that two do not fight over the alpha. The new one starts from
    // the current value: a fade reversed at 0.4 goes on from 0.4.
    platform::Tween::Kill(BlackScreen);
    platform::Image* image = BlackScreen;
    platform::Tween::To([image] { return image->color().a; },
                        [image](float a) {
                            platform::Color c = image->color();
                            c.a = a;
                            image->SetColor(c);
                        },
                        isShow ? 1.0f : 0.0f, fadeTime)
        .SetTarget(BlackScreen);
}

void UIPanelDialog::TryPlayBossMusicStep() {
    // Waits for two flags, IsCommuniFinish, which StopCommunication raises in a boss stage, and
    // Is6SecFinish. Their order does not matter, but whoever raises the later one must call this
    // method for the music to move on.
    if (!IsCommuniFinish || !Is6SecFinish) return;
    AudioManager::Instance().SetState(CommonValue::AudioState::brain_speed, "transition");
    // The transition state is held for 4.58 seconds before the battle state follows. The callback
    // captures nothing, so it does not depend on this panel still existing.
    TimerManager::Instance().SetTimer(
        4.58f, [] { AudioManager::Instance().SetState(CommonValue::AudioState::brain_speed, "battle_1"); });
}

// ---------------------------------------------------------------- conversations

bool UIPanelDialog::IsHaveSelectionNow() const {
    return CommunicationConfigLine && HasSelection(*CommunicationConfigLine);
}
bool UIPanelDialog::IsForceAutoPush() const {
    return CommunicationConfigLine && ValueOr(CommunicationConfigLine->IsForceAutoPush);
}

void UIPanelDialog::ClearSelections() {
    // SelectionItems returns its own vector, so destroying children on the spot does not shift the
    // positions being walked.
    for (UIItemCommunicationSelect* item : SelectionItems()) platform::DestroyImmediate(item->gameObject());
    ExtendFunc::TrySetActive(SelectionArea->gameObject(), false);
}

std::vector<UIItemCommunicationSelect*> UIPanelDialog::SelectionItems() const {
    std::vector<UIItemCommunicationSelect*> items;
    platform::Transform* content = SelectionContent->transform();
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* item = content->GetChild(i)->gameObject()->GetComponent<UIItemCommunicationSelect>())
            items.push_back(item);
    return items;
}

// Shows one conversation line. The first line takes the UI lock, the cancel block and movie mode
// for the whole conversation; later lines arrive with isFirst false and rely on them, and
// StopCommunication gives them back.
void UIPanelDialog::StartCommunication(const std::string& id, Action callback, bool isFirst) {
    if (!IsVisible()) Show();
    // An auto-push timer left from the previous line would otherwise push this one on too early.
    TimerManager::Instance().StopTimer(AutoPushTimer);
    AutoPushTimer = 0;
    ClearSelections();
    // InputStep ignores input for this tenth of a second, so the click that brought up the line
    // does not also dismiss it.
    HuanChong = 0.1f;
    StopTypingSFX();

    if (isFirst) {
        LastCommunicationConfigLine = nullptr;
        ExtendFunc::TrySetActive(Dialog->gameObject(), false);
        ExtendFunc::TrySetActive(Communication->gameObject(), true);
        TakeUILock();
        CancelKeyManager::Instance().SetBlocked(true);
        m_hasCancelBlock = true;
        OpenMovieUI(false, false);
        MovePanelToMovieFore();
        UIManager::Instance().RestoreUISortingOrder(GetUIView());
    }
    CommunicationConfigLine = CommunicationRow(id);
    if (!CommunicationConfigLine) {
        // An unknown line without a default row shows empty, so the scene can still be ended.
        CommunicationConfigLine = std::make_shared<ItemConfigCommunication>();
        CommunicationConfigLine->ID = id;
    }
    const ItemConfigCommunication& row = *CommunicationConfigLine;
    // Copied into a member because a choice may replace it with an entry of NextWithSelection
    // before the conversation is pushed on.
    CommunicationNext = ValueOr(row.Next);
    ShowBlackScreen(ValueOr(row.IsShowBlackScreen), ValueOr(row.BlackScreenFadeTime));

    if (StrategyManager::Instance().IsInStrategy()) {
        auto& nodes = StarNodeManager::Instance();
        // Focusing works by dispatching the star-node click event for the first node in list order
        // that is exposed, locked and tied to an event with a clue dialog. If none matches,
        // nothing is dispatched.
        if (ValueOr(row.IsFocusCameraToFirstClueStarNode)) {
            StarNode* found = nullptr;
            auto* events = ConfigManager::Instance().GetConfig<ConfigEvent>();
            for (const auto& list : nodes.StarNodes)
                for (StarNode* node : list)
                    if (!found && node && node->Status == EStarNodeStatus::Exposed && node->IsLocked &&
                        !node->EventID.empty()) {
                        auto ev = events->GetItem(node->EventID);
                        if (ev && !ValueOr(ev->ClueDialog).empty()) found = node;
                    }
            if (found)
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNode,
                                                         found);
        }
        if (ValueOr(row.IsFocusCameraToStartStarNode))
            for (const auto& list : nodes.StarNodes)
                for (StarNode* node : list)
                    if (node && node->Index == 0)
                        GameEventDispatcher::Instance().Dispatch(
                            CommonValue::GameEvent_Strategy_ClickStarNode, node);
    }
    // The cell has three states: true shows the effect, false hides it after five seconds, and no
    // value leaves it as the previous lines set it.
    if (row.IsShowShuttleVFX)
        if (auto shuttle = row.IsShowShuttleVFX->TBool()) {
            if (*shuttle) {
                ExtendFunc::TrySetActive(ShuttleVFXNode->gameObject(), true);
            } else {
                // The panel may be destroyed within those five seconds, so the timer holds the
                // node weakly.
                platform::Weak<platform::GameObject> node(ShuttleVFXNode->gameObject());
                TimerManager::Instance().SetTimer(5, [node] {
                    if (node) node->SetActive(false);
                });
            }
        }

    // PushCommunication moves the callback out and passes it in again, so one callback travels
    // through the whole chain and is stored anew for each line.
    Callback = std::move(callback);
    ClearCommunicationPhotographs();
    LeftNameText->SetText("");
    RightNameText->SetText("");
    FillSide(true);
    FillSide(false);

    PlayingTypingSFX = row.StartTypingSFX;
    ExtendFunc::ScrollText(CommunicationText, T(row.Desc), [this] { OnCommunicationTextScrollFinish(); });
    PlayAmbSFX(row.StartAmbSFX);
    StopAmbSFX(row.StopAmbSFX);

    // Applied after FillSide, so a name given in the row replaces the one taken from the speaking
    // portrait. A "-" stands for the player's role name, and without save data that becomes empty.
    auto name = [](const TranslatedStringPtr& given, platform::Label* label) {
        if (given && given->IsValid()) {
            std::string text =
                given->TString == "-" ? (SaveData::Data ? SaveData::Data->RoleName : "") : T(given);
            label->SetText(text);
        }
    };
    name(row.LeftSpeakerName, LeftNameText);
    name(row.RightSpeakerName, RightNameText);
    // Depends on the final label texts, so it follows both naming steps; a side without a name
    // hides its plate.
    ExtendFunc::TrySetActive(LeftNameBG->gameObject(), !LeftNameText->text().empty());
    ExtendFunc::TrySetActive(RightNameBG->gameObject(), !RightNameText->text().empty());

    // A line with choices gets no timer, since it has to wait for the player's decision.
    if (ValueOr(row.AutoPushTime) > 0 && !HasSelection(row))
        AutoPushTimer = TimerManager::Instance().SetTimer(
            ValueOr(row.AutoPushTime), [this] { PushCommunication(); }, false, false);
}

void UIPanelDialog::FillSide(bool isLeft) {
    // Needs a current line; StartCommunication ensures one by substituting an empty row for an
    // unknown ID.
    const ItemConfigCommunication& row = *CommunicationConfigLine;
    const auto& entries = isLeft ? row.LeftPhotographs : row.RightPhotographs;
    const int speaking = ValueOr(isLeft ? row.LeftSpeakingIndex : row.RightSpeakingIndex);
    const bool mirror = ValueOr(isLeft ? row.IsLeftMirror : row.IsRightMirror);
    const std::vector<std::string> shock =
        Texts(isLeft ? row.LeftShockPortraitBox : row.RightShockPortraitBox);
    platform::RectTransform* content = isLeft ? LeftContent : RightContent;
    platform::Label* nameLabel = isLeft ? LeftNameText : RightNameText;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entry = ValueOr(entries[i]);
        auto* rect = platform::UIFactory::CreateObject("UIItemCharacter", content->transform());
        // Left portraits are inserted at the front, so entries 1, 2, 3 end up in child order 3, 2,
        // 1, while the right side keeps the table order.
        if (isLeft) rect->transform()->SetAsFirstSibling();
        auto* item = rect->gameObject()->AddComponent<UIItemCharacter>();
        // A character already in the same slot of the last line is not animated in again.
        const bool animate = !(isLeft ? IsTheSameAsLastLeft(i) : IsTheSameAsLastRight(i));
        if (entry == "-")
            item->InitWithPlayerRole(isLeft, animate);
        else
            item->Init(entry, isLeft, animate);
        // The table counts portraits from 1, the loop from 0. A speaking index of 2 marks the
        // second portrait and takes its name; -1 marks them all but sets no name, because n is
        // never -1.
        const int n = static_cast<int>(i) + 1;
        item->SetSpeaking(n == speaking || speaking == -1);
        if (n == speaking)
            nameLabel->SetText(item->ConfigLine
                                   ? T(item->ConfigLine->Name)
                                   : (SaveData::Data ? SaveData::Data->RoleName : std::string{}));
        item->SetMirror(mirror, isLeft);
        // The first element selects the target: "-" shakes each portrait of the side, "2" only the
        // second. The complete list is passed on to StartShock.
        if (!shock.empty() && (shock[0] == "-" || shock[0] == std::to_string(n))) item->StartShock(shock);
    }
}

// Compares the parts before the bar, so "hero|calm" followed by "hero|angry" in one slot counts as
// the same character. A slot missing from either line gives false, as does having no last line.
bool UIPanelDialog::IsTheSameAsLastLeft(std::size_t index) const {
    if (!LastCommunicationConfigLine || !CommunicationConfigLine) return false;
    const auto& last = LastCommunicationConfigLine->LeftPhotographs;
    const auto& now = CommunicationConfigLine->LeftPhotographs;
    return !last.empty() && last.size() > index && index < now.size() &&
           BeforeBar(ValueOr(last[index])) == BeforeBar(ValueOr(now[index]));
}

bool UIPanelDialog::IsTheSameAsLastRight(std::size_t index) const {
    if (!LastCommunicationConfigLine || !CommunicationConfigLine) return false;
    const auto& last = LastCommunicationConfigLine->RightPhotographs;
    const auto& now = CommunicationConfigLine->RightPhotographs;
    return !last.empty() && last.size() > index && index < now.size() &&
           BeforeBar(ValueOr(last[index])) == BeforeBar(ValueOr(now[index]));
}

void UIPanelDialog::ClearCommunicationPhotographs() {
    for (platform::RectTransform* side : {LeftContent, RightContent}) {
        platform::Transform* t = side->transform();
        // The loop ends because DestroyImmediate lowers childCount at once; with a deferred
        // destroy the count would stay above zero.
        while (t->childCount() > 0)
            platform::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
}

void UIPanelDialog::PushCommunication() {
    if (CommunicationNext.empty()) {
        StopCommunication();
        return;
    }
    // Stored before StartCommunication replaces the current line; FillSide needs it to see which
    // portraits were already there.
    LastCommunicationConfigLine = CommunicationConfigLine;
    StartCommunication(CommunicationNext, std::move(Callback), false);
}

// Jumps to a given line within the running conversation. Forgetting the last line makes every
// portrait of the new one count as newly arrived.
void UIPanelDialog::PushCommunicationTo(const std::string& nextID) {
    LastCommunicationConfigLine = nullptr;
    StartCommunication(nextID, std::move(Callback), false);
}

void UIPanelDialog::StopCommunication() {
    LastCommunicationConfigLine = nullptr;
    // The current line marks a running conversation. It is cleared further down, so a second call
    // stops here and neither locks nor callback are handled twice.
    if (!CommunicationConfigLine) return;
    TimerManager::Instance().StopTimer(AutoPushTimer);
    AutoPushTimer = 0;
    // Exactly the locks and blocks this scene holds are given back, whatever state it ends in.
    while (m_heldUILocks > 0) ReleaseUILock();
    while (m_heldESCBlocks > 0) {
        UIPanelESC::ReduceBlock();
        --m_heldESCBlocks;
    }
    if (m_hasCancelBlock) {
        CancelKeyManager::Instance().SetBlocked(false);
        m_hasCancelBlock = false;
    }
    if (!m_pickCandidates.empty()) {
        // A pick left open goes with its scene, and so does its block.
        m_pickCandidates.clear();
        if (m_isPickBlockHeld) {
            m_isPickBlockHeld = false;
            SetBlock(false);
        }
    }
    StopTypingSFX();
    CloseMovieUI();
    MovePanelToBattleOrStrategy();
    ClearSelections();
    ExtendFunc::TrySetActive(Communication->gameObject(), false);
    CommunicationConfigLine = nullptr;
    if (IsBossStageRunning()) {
        IsCommuniFinish = true;
        TryPlayBossMusicStep();
    }
    // The black screen is cut to clear without a fade. The tween goes first, or it would keep
    // changing the alpha after this reset.
    platform::Tween::Kill(BlackScreen);
    platform::Color c = BlackScreen->color();
    c.a = 0;
    BlackScreen->SetColor(c);
    BlackScreenClickMask->gameObject()->SetActive(false);
    // Runs last and from a local copy, so the callback can start another conversation without this
    // method clearing its state afterwards.
    Action cb = std::move(Callback);
    Callback = nullptr;
    if (cb) cb();
}

// Choices appear only once the text has finished scrolling; a line without choices merely ends its
// typing sound here.
void UIPanelDialog::OnCommunicationTextScrollFinish() {
    StopTypingSFX();
    if (!CommunicationConfigLine || !HasSelection(*CommunicationConfigLine)) return;
    const ItemConfigCommunication& row = *CommunicationConfigLine;
    ExtendFunc::TrySetActive(SelectionArea->gameObject(), true);
    SelectionAreaCG->SetAlpha(0);
    platform::CanvasGroup* cg = SelectionAreaCG;
    platform::Tween::Fade(cg, 1.0f,
                          ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration))
        .SetTarget(cg);
    // The player needs the UI to choose, so the conversation's lock is lent back here while an ESC
    // block is held in its place. ResetBlocks reverses both once the choice is settled.
    ReleaseUILock();
    UIPanelESC::AddBlock();
    ++m_heldESCBlocks;
    auto add = [this](int index) {
        auto* rect =
            platform::UIFactory::CreateObject("UIItemCommunicationSelect", SelectionContent->transform());
        // Choices are stacked downwards 60 units apart, so index 2 sits at y = -120.
        rect->SetAnchoredPosition({0, -60.0f * static_cast<float>(index)});
        auto* item = rect->gameObject()->AddComponent<UIItemCommunicationSelect>();
        item->Index = index;
        return item;
    };
    // Selection wins when both lists are filled. The item's index counts within the list shown and
    // later picks the entry of NextWithSelection.
    if (!row.Selection.empty()) {
        for (std::size_t i = 0; i < row.Selection.size(); ++i)
            add(static_cast<int>(i))->Init(ValueOr(row.Selection[i]));
    } else {
        for (std::size_t i = 0; i < row.SelectionWithTextOnly.size(); ++i)
            add(static_cast<int>(i))->InitWithTextOnly(T(row.SelectionWithTextOnly[i]));
    }
}

void UIPanelDialog::LateUpdate() {
    InputStep();
}

void UIPanelDialog::InputStep() {
    // The frame that uses up the wait returns as well, so input is first looked at on the
    // following frame.
    if (HuanChong > 0) {
        HuanChong -= TimeUtil::DeltaTime();
        return;
    }
    if (!Communication->gameObject()->activeInHierarchy() || Block != 0) return;
    const bool advanceable = !IsHaveSelectionNow() && !IsForceAutoPush();
    if (InputManager::Instance().IsMouseLeftButtonUp() && advanceable) {
        PushCommunication();
        return;
    }
    // Cancel skips ahead to the next line with a choice, or ends the conversation if there is
    // none. From A in a chain A, B, C where C has choices, the player lands on C and B is not
    // shown.
    if (platform::Input::GetButtonDown("Cancel") && advanceable) {
        // The lines that would have hidden the shuttle effect or stopped ambient sounds may be
        // among those skipped, so both are ended here.
        ExtendFunc::TrySetActive(ShuttleVFXNode->gameObject(), false);
        ClearAllAmbSFX();
        // A chain of lines may come back on itself; the walk stops at a line it has already seen.
        std::set<std::string> seen;
        if (CommunicationConfigLine) seen.insert(CommunicationConfigLine->ID);
        std::string next = CommunicationConfigLine ? ValueOr(CommunicationConfigLine->Next) : std::string{};
        while (!next.empty() && seen.insert(next).second) {
            auto row = CommunicationRow(next);
            if (!row) break;
            if (HasSelection(*row)) {
                LastCommunicationConfigLine = nullptr;
                StartCommunication(row->ID, std::move(Callback), false);
                return;
            }
            next = ValueOr(row->Next);
        }
        StopCommunication();
        AudioManager::Instance().StopAllGuidePrologues();
    }
}

// Settles a choice. Plain choices run their effects and move on at once; one with PickCardBless
// takes the card route, returns before ExecuteEffects and moves on when a card has been picked.
void UIPanelDialog::OnPlayerSelectCommunicationSelection(ItemConfigEventSelection* config, int index) {
    if (!CommunicationConfigLine) return;
    if (config && !config->PickCardBless.empty()) {
        auto candidates = PickCardCandidates(Texts(config->PickCardBless));
        // No card matches: the player is told and the choices stay open, since no block or lock
        // has been changed yet.
        if (candidates.empty()) {
            UIManager::Instance().PopQuestion(
                "", TranslatedString::Get("Menu|No_Color_Cards_In_Deck")->ToString(), "");
            return;
        }
        // A filled list means that a pick is open; PickCard, StopCommunication and the check after
        // the card panel opens all rely on this.
        m_pickCandidates = std::move(candidates);
        m_pickIndex = index;
        SetBlock(true);
        m_isPickBlockHeld = true;
        // The card panel hands the player's pick to PickCard; meanwhile the scene takes no clicks or
        // cancel. A card panel that closes before it ever opened offered nothing: the choice then
        // ends without a card instead of waiting for a pick that cannot come.
        auto closed = std::make_shared<bool>(false);
        platform::Weak<UIPanelDialog> self(this);
        // The panel is given a copy, so clearing m_pickCandidates from one of the callbacks does
        // not alter the list on offer.
        const UIManager::CardList offered = m_pickCandidates;
        UIManager::Instance().PopCardsToShow(
            &offered, true,
            [self, closed](const UIManager::CardList*) {
                *closed = true;
                if (UIPanelDialog* panel = self.Get()) panel->ReleasePickBlockNextFrame();
            },
            [self](Card* card) {
                if (UIPanelDialog* panel = self.Get(); panel && card) panel->PickCard(card->ThisOneCard);
            },
            false, TranslatedString::Get("Menu|Select_One_Card_To_Bring_To_Next_Game")->ToString(), "-", false,
            false);
        // The flag is set here only if the hide action ran inside the call above. A pick made
        // during that call has already emptied the candidates, so the choice is not finished
        // twice.
        if (*closed && !m_pickCandidates.empty()) {
            m_pickCandidates.clear();
            ResetBlocks();
            OnFinishSelectCommunicationSelection(index);
        }
        return;
    }
    if (config) ExecuteEffects(*config);
    ResetBlocks();
    OnFinishSelectCommunicationSelection(index);
}

std::vector<std::shared_ptr<OneCard>> UIPanelDialog::PickCardCandidates(
    const std::vector<std::string>& ranks) {
    std::vector<std::shared_ptr<OneCard>> list;
    if (!SaveData::Data) return list;
    const auto& deck = SaveData::Data->PlayerDeck;
    for (const std::string& rank : ranks) {
        // A "-" replaces whatever earlier ranks have collected with the whole deck and ends the
        // search. Otherwise cards are grouped in the order of the ranks, not of the deck.
        if (rank == "-") {
            list.assign(deck.begin(), deck.end());
            break;
        }
        for (const auto& card : deck)
            if (card && card->RankID() == rank) list.push_back(card);
    }
    return list;
}

bool UIPanelDialog::IsPickRefused(const OneCard& card) {
    if (!SaveData::Data || !UserData::Data) return false;
    std::set<std::string> ids;
    for (const auto& c : SaveData::Data->PlayerDeck)
        if (c) ids.insert(c->ID);
    const std::string& last = UserData::Data->NextGameCardLastSelectID;
    // Refuses the card ID chosen last time, provided the deck holds at least two different IDs.
    // With deck A, A, B and last pick A, A is refused; with deck A, A it is allowed, as nothing
    // else could be picked.
    return ids.size() >= 2 && !last.empty() && last == card.ID;
}

void UIPanelDialog::PickCard(const std::shared_ptr<OneCard>& card) {
    // An empty candidate list means that the pick is already settled, so a late or second click is
    // dropped.
    if (!card || !UserData::Data || m_pickCandidates.empty()) return;
    // A refusal returns with the candidates and the block untouched, so the player can pick
    // another card.
    if (IsPickRefused(*card)) {
        UIManager::Instance().PopQuestion(
            "", TranslatedString::Get("Menu|Dont_Select_Same_Type_Card_Twice")->ToString(), "");
        return;
    }
    UserData::Data->NextGameCard = card;
    UserData::Data->NextGameCardLastSelectID = card->ID;
    // The limit and money kept for the next game are reset along with the new card, so earlier
    // values do not carry over into it.
    UserData::Data->NextGameBandwidthLimit = 0;
    UserData::Data->NextGameMoney.reset();
    UserData::Save();
    // Emptied before the card panel is hidden, so that code running from here on sees the pick as
    // settled.
    m_pickCandidates.clear();
    // Hiding the card panel runs its hide action; the block goes once either way.
    if (UIManager::Instance().GetPanel("PanelShowCards")) UIManager::Instance().HidePopCardsToShowPanel();
    ReleasePickBlockNextFrame();
    ResetBlocks();
    OnFinishSelectCommunicationSelection(m_pickIndex);
}

void UIPanelDialog::ReleasePickBlockNextFrame() {
    // Both the hide action and PickCard come here. The flag is lowered right away and not on the
    // next frame, so the second call finds it down and the block is released once.
    if (!m_isPickBlockHeld) return;
    m_isPickBlockHeld = false;
    // On the next frame, so the click that closed the card panel does not also advance the scene.
    platform::Weak<UIPanelDialog> self(this);
    TimerManager::Instance().SetNextFrameAndForget([self] {
        if (UIPanelDialog* panel = self.Get()) panel->SetBlock(false);
    });
}

void UIPanelDialog::ExecuteEffects(const ItemConfigEventSelection& config) {
    // Structure changes need save data and a selected star node that can be found; the tech
    // effects further down are triggered without either.
    if (SaveData::Data) {
        StarNode* node = StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected);
        if (node) {
            if (!ValueOr(config.BuildStructure).empty())
                node->BuildStructure(ValueOr(config.BuildStructure), true, true, true);
            if (!ValueOr(config.RemoveStructure).empty()) node->RemoveStructure(true, false);
        }
    }
    const std::vector<std::string> effects = Texts(config.Effects);
    // Effects are triggered first and then appended to the save data as a record; without save
    // data they still take effect but are not recorded.
    for (const auto& id : effects) TechEffect::Trigger(id, false);
    if (SaveData::Data)
        SaveData::Data->EventEffects.insert(SaveData::Data->EventEffects.end(), effects.begin(),
                                            effects.end());
}

// Reverses the exchange made when the choices appeared: the ESC block is returned and the UI lock
// taken again. Over one choice the lock count goes 1, 0, 1, so StopCommunication still finds the
// lock to release.
void UIPanelDialog::ResetBlocks() {
    if (m_heldESCBlocks > 0) {
        UIPanelESC::ReduceBlock();
        --m_heldESCBlocks;
    }
    TakeUILock();
}

void UIPanelDialog::OnFinishSelectCommunicationSelection(int index) {
    // The chosen index replaces the line's ordinary Next. With two entries, index 1 leads to the
    // second, while index 2 or -1 gives an empty ID, on which PushCommunication ends the
    // conversation. The current line must still be set at this point.
    const auto& next = CommunicationConfigLine->NextWithSelection;
    CommunicationNext =
        index >= 0 && static_cast<std::size_t>(index) < next.size() ? ValueOr(next[index]) : std::string{};
    PushCommunication();
}

void UIPanelDialog::StopTypingSFX() {
    PlayingTypingSFX = nullptr;
}

void UIPanelDialog::PlayAmbSFX(const std::shared_ptr<SFXPlayer>& sfx) {
    if (!sfx) return;
    auto& list = PlayingAmbSFX();
    // Duplicates are recognised by object here, whereas StopAmbSFX matches by SFXID, so a
    // different row can stop a sound that this one started.
    if (std::find(list.begin(), list.end(), sfx) == list.end()) list.push_back(sfx);
}

void UIPanelDialog::StopAmbSFX(const std::shared_ptr<SFXPlayer>& sfx) {
    if (!sfx) return;
    auto& list = PlayingAmbSFX();
    // Searches from the newest entry backwards and removes one match, leaving older entries with
    // the same SFXID in the list.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && ValueOr((*it)->SFXID) == ValueOr(sfx->SFXID)) {
            // A reverse iterator's base points one past its element, so stepping on once before
            // taking the base yields the forward iterator that erase needs.
            list.erase(std::next(it).base());
            return;
        }
}

void UIPanelDialog::ClearAllAmbSFX() {
    PlayingAmbSFX().clear();
}
