#pragma once
// The story panel: the line box of dialog lines (timed, scrolling, optionally chained, darkening the
// screen, locking input or in movie mode) and the conversation scene with portraits and choices.
// Lines and scenes share one callback slot: whatever ends one runs its callback exactly once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/WorldState.h"
#include "platform/tween/TweenHandle.h"
#include "ui/UIPanelBase.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace platform
class ItemConfigConfigDialog;
class ItemConfigCommunication;
class ItemConfigEventSelection;
class SFXPlayer;
class UIItemCharacter;
class UIItemCommunicationSelect;
class OneCard;
class CameraController;

class UIPanelDialog : public UIPanelBase<UIPanelDialog> {
public:
    using Action = std::function<void()>;

    // ---- line box ----
    platform::RectTransform* Dialog = nullptr;
    platform::CanvasGroup* DialogCG = nullptr;
    platform::Image* Portrait = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::ScrollRect* Scroll = nullptr;
    std::shared_ptr<ItemConfigConfigDialog> ConfigLine;
    Action Callback;
    platform::TweenHandle SlideInTweener;
    platform::TweenHandle SlideOutTweener;
    platform::SequenceHandle ScrollSeq;
    platform::Vector2 UIOffset, MovieUIOffset, UIOutOfScreenOffset;
    bool IsOutOfScreen = false;
    int SiblingIndexInBattle = 0;
    bool IsOrianginalOpenMovieUI = false, IsShowTopBanner = false, IsShowBottomBanner = false;
    platform::Image* BlackScreen = nullptr;
    platform::Image* BlackScreenClickMask = nullptr;
    int Block = 0;
    static inline bool& IsCommuniFinish = platform::WorldState::Static(false);
    static inline bool& Is6SecFinish = platform::WorldState::Static(false);

    // ---- conversation ----
    platform::RectTransform* Communication = nullptr;
    platform::RectTransform* LeftContent = nullptr;
    platform::RectTransform* RightContent = nullptr;
    platform::Label* CommunicationText = nullptr;
    platform::Image* LeftNameBG = nullptr;
    platform::Image* RightNameBG = nullptr;
    platform::Label* LeftNameText = nullptr;
    platform::Label* RightNameText = nullptr;
    platform::RectTransform* SelectionArea = nullptr;
    platform::RectTransform* SelectionContent = nullptr;
    platform::CanvasGroup* SelectionAreaCG = nullptr;
    platform::RectTransform* ShuttleVFXNode = nullptr;
    std::shared_ptr<ItemConfigCommunication> CommunicationConfigLine;
    std::shared_ptr<ItemConfigCommunication> LastCommunicationConfigLine;
    std::string CommunicationNext;
    std::uint32_t AutoPushTimer = 0;
    float HuanChong = 0;
    std::shared_ptr<SFXPlayer> PlayingTypingSFX;
    static std::vector<std::shared_ptr<SFXPlayer>>& PlayingAmbSFX();

    static UIPanelDialog* Instance() { return Get(); }
    // The panel stays shown once a line has shown it, and a scene takes the cancel key itself (to
    // skip), so the panel keeps out of the cancel stack: a cancel action it pushed would outlive
    // every line and keep escape from the pause menu.
    void OnShowViewStart() override {}
    void OnHideViewStart() override {}
    bool IsDialogShowing() const { return ConfigLine != nullptr || CommunicationConfigLine != nullptr; }
    bool IsBlackScreenShowed() const;
    bool IsInMovieUI() const;
    platform::Vector2 InScreenPos() const { return IsInMovieUI() ? MovieUIOffset : UIOffset; }

    // ---- lines ----
    void StartDialog(const std::string& id, Action callback, bool isNeedSlideIn, bool isFollowing,
                     bool isOverrideSortingOrder, const std::string& showOverLayer, int sortingOrderOffset);
    void StopDialog();
    void CompleteScroll(bool isPlayFollowingDialog, bool isSlideOut);
    void StartScroll(bool isNeedSlideIn);
    void SlideIn();
    void SlideOut();
    void StopSlideIn();
    void StopSlideOut();
    void StopSlide();
    void SetInScreen();
    void SetOutOfScreen();
    void ForbidInput();
    void UnforbidInput();
    void UnCheckForbid();
    void OpenMovieUI(bool isShowTopBlackBanner, bool isShowBottomBlackBanner);
    void CloseMovieUI();
    void UncheckMovieUI();
    void MovePanelToBattle();
    void MovePanelToStrategy();
    void MovePanelToBattleOrStrategy();
    void MovePanelToMovie();
    void MovePanelToMovieFore();
    void SetBlock(bool isSetBlock) { Block += isSetBlock ? 1 : -1; }
    void ShowBlackScreen(bool isShow, float fadeTime);
    // The boss-stage music step: whichever of the two flags comes second starts it.
    static void TryPlayBossMusicStep();

    // ---- conversations ----
    void StartCommunication(const std::string& id, Action callback, bool isFirst);
    void PushCommunication();
    void PushCommunicationTo(const std::string& nextID);
    void StopCommunication();
    void OnCommunicationTextScrollFinish();
    void OnPlayerSelectCommunicationSelection(ItemConfigEventSelection* config, int index);
    void ExecuteEffects(const ItemConfigEventSelection& config);
    void ResetBlocks();
    void OnFinishSelectCommunicationSelection(int index);
    bool IsHaveSelectionNow() const;
    bool IsForceAutoPush() const;
    void StopTypingSFX();
    void ClearCommunicationPhotographs();
    bool IsTheSameAsLastLeft(std::size_t index) const;
    bool IsTheSameAsLastRight(std::size_t index) const;
    static void PlayAmbSFX(const std::shared_ptr<SFXPlayer>& sfx);
    static void StopAmbSFX(const std::shared_ptr<SFXPlayer>& sfx);
    static void ClearAllAmbSFX();
    // The deck cards a pick-card choice offers, read entry by entry ("-" = the whole deck, else the
    // cards of that rank; a rank named twice adds its cards twice).
    static std::vector<std::shared_ptr<OneCard>> PickCardCandidates(const std::vector<std::string>& ranks);
    // Whether picking `card` is refused: the same id as the last pick, unless the deck holds one id only.
    static bool IsPickRefused(const OneCard& card);
    // The card the player picked from the offered ones: refused (with a message) when it repeats the
    // last pick; otherwise kept in the profile for the next game, and the scene goes on.
    void PickCard(const std::shared_ptr<OneCard>& card);
    // The cards offered by the pick-card choice being answered (empty when none is open).
    const std::vector<std::shared_ptr<OneCard>>& PickCandidates() const { return m_pickCandidates; }

    // Choice items of the current line (for the interface and tests).
    std::vector<UIItemCommunicationSelect*> SelectionItems() const;
    // UI locks and pause-panel blocks this panel holds right now.
    int HeldUILocks() const { return m_heldUILocks; }
    int HeldESCBlocks() const { return m_heldESCBlocks; }

protected:
    void BuildUI() override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return true; }

private:
    void InputStep();
    void ClearSelections();
    void FillSide(bool isLeft);
    void TakeUILock();
    void ReleaseUILock();
    // The card pick's block on the scene, lowered once: by the card panel's hide or by the pick.
    void ReleasePickBlockNextFrame();
    bool m_hasCancelBlock = false;
    bool m_isPickBlockHeld = false;
    int m_heldCameraLocks = 0;
    platform::Weak<CameraController> m_lockedCamera;
    int m_heldUILocks = 0;
    int m_heldESCBlocks = 0;
    int m_movieLocks = 0;
    std::vector<std::shared_ptr<OneCard>> m_pickCandidates;
    int m_pickIndex = 0;
    bool m_movieKeptByChain = false;
};
