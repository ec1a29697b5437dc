#pragma once
// The title screen and main menu: the login gate, the title sequence (white hole, node groups, button
// groups, last lines), the ticker of tips and every way into and out of a run. Showing it sets the
// game status MainMenu; the start of its hiding sets Play.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class UIViewButton;
}  // namespace platform
class LoginAgeMenu;
class LoginMenu;
class UIDifficultyMenu;
class UIMainMenuButton;

// Star nodes of the title galaxy that appear together.
struct MainManuNodeList {
    std::vector<platform::GameObject*> List;
};
// Menu buttons that fade in together.
struct MainManuBtnList {
    std::vector<UIMainMenuButton*> List;
};

class UIPanelMainMenu : public UIPanelBase<UIPanelMainMenu> {
public:
    using Action = std::function<void()>;

    // ---- scene references, built with the panel ----
    platform::RectTransform* MainMenu = nullptr;
    platform::RectTransform* BtnContent = nullptr;
    platform::CanvasGroup* ChaptersContent = nullptr;
    platform::UIViewButton* BtnNewGame = nullptr;
    platform::UIViewButton* BtnContinue = nullptr;
    platform::UIViewButton* BtnOption = nullptr;
    platform::UIViewButton* BtnQuit = nullptr;
    platform::UIViewButton* BtnItems = nullptr;
    platform::UIViewButton* BtnKaoGu = nullptr;
    platform::UIViewButton* BtnWeapon = nullptr;
    platform::UIViewButton* BtnMods = nullptr;
    platform::UIViewButton* BtnScenario = nullptr;
    platform::UIViewButton* BtnAllCards = nullptr;
    platform::UIViewButton* BtnGuide = nullptr;
    platform::UIViewButton* BtnSavesLevel = nullptr;
    platform::Button* BtnLogin = nullptr;
    platform::Button* BtnAge = nullptr;
    platform::Button* BtnAgeAtMainMenu = nullptr;
    platform::Button* BtnYuYue = nullptr;
    platform::Button* BtnChatGroup = nullptr;
    platform::Button* BtnPingJia = nullptr;
    platform::Button* BtnLunTan = nullptr;
    // The sub-menus of the button area.
    UIDifficultyMenu* DifficultyMenu = nullptr;
    platform::GameObject* SavesLevelMenu = nullptr;
    platform::Label* ScrollingText = nullptr;
    platform::RectTransform* ScrollingTextBG = nullptr;
    platform::RectTransform* Eggs = nullptr;
    LoginMenu* loginMenu = nullptr;
    LoginAgeMenu* AgeMenu = nullptr;
    LoginAgeMenu* AgeMenuAtMainMenu = nullptr;
    platform::Image* WhiteMask = nullptr;
    platform::GameObject* PrevGalaxy = nullptr;
    platform::GameObject* AnimGalaxy = nullptr;
    platform::GameObject* AfterGalaxy = nullptr;
    platform::GameObject* StarBackground = nullptr;
    platform::GameObject* StrangeletFog = nullptr;
    platform::ParticleSystem* AnimGalaxyParticle = nullptr;
    std::vector<MainManuNodeList> MainMenuNodeList;
    float MainMenuNodeAppearTimeInterval = 0.2f;
    float MainMenuButtonWaitTime = 0.2f;
    std::vector<MainManuBtnList> MainMenuButtonList;
    platform::CanvasGroup* Logo = nullptr;
    platform::CanvasGroup* ScrollText = nullptr;
    platform::CanvasGroup* Version = nullptr;
    platform::CanvasGroup* MadeBy = nullptr;
    platform::CanvasGroup* InfoPanel = nullptr;
    platform::GameObject* StrategyGalaxy = nullptr;
    platform::GameObject* MainMenuGalaxy = nullptr;
    platform::GameObject* MainMenuGalaxyCamera = nullptr;
    platform::RectTransform* NewUnlockItemsTransform = nullptr;
    platform::RectTransform* NewUnlockItemsContent = nullptr;
    // What the first frame hides and the button step shows again: everything of the menu but the
    // background, the login screen and the age notices.
    platform::CanvasGroup* PanelCanvasGroup = nullptr;

    // ---- state ----
    bool IsFirstOpen = true;
    bool IsPointerHoveringScrollingText = false;
    bool IsScrollingTextScrolling = false;
    float ScrollingTextTimer = 0;
    bool IsFirstToShowScrollText = true;
    bool IsAllAnimPlayed = false;

    bool Show() override;
    bool Hide() override;
    void ShowMainMenu();
    void Refresh();
    void HideDifficulty();
    void ShowSavesLevelMenu();
    void HideSavesLevelMenu();
    void StartGuide();
    void StartChapter(const std::string& galaxy);
    // A run at once: the first chapter's galaxy and its forced difficulties, the default role.
    void StartNewGameWithDefaultDiffAndRole(Action finishCall);
    void StartNewGame();
    void ShowGuideQuestion(Action finishCall);
    void ShowNewUnlockItem(const std::string& id);
    void ClearNewUnlockItems();
    static bool IsPanelMainMenuOpen();
    void PlayMainMenuBGM();
    void PlayMainMenuBGMInstantly();

    // ---- title sequence ----
    // Hides the login screen and plays the white hole, then the rest of the title.
    void OnLoginOK();
    void HideMainBG();
    void ShowMainBG(Action callback);
    // The button step, after the node groups.
    void OnShowMainMenu();

    // ---- buttons ----
    void OnClickBtnNewGame();
    void OnClickBtnContinue();
    void OnClickBtnGuide();
    void OnClickBtnScenario();
    void OnClickBtnChatGroup();
    // The end of Continue's transition: loads the run and sets its star map up; inside the reload
    // window that counts one reload. A run that cannot be loaded leaves the player on this menu with
    // a message, and its file where it lies.
    void LoadRun(bool isReload, Action next);

    void OnShowViewStart() override;
    void OnShowViewFinished() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;

    // The first shipped profession row.
    static std::string DefaultProfession();

protected:
    void BuildUI() override;
    void Start() override;
    void Update() override;

private:
    void BuildBackground();
    void BuildButtons(platform::Transform* content);
    void BuildLines(platform::Transform* content);
    void BuildLogin();
    void BindButtons();
    void BindStarNodes();
    void RefreshStarNodes();
    platform::GameObject* FindSavesLevelMenu();
    void SetButtonTexts();
    void UpdateScrollingText();
    platform::Routine Co_ShowNodes(Action callback);
    platform::Routine Co_ShowButtons();
    // The chapter's galaxy and forced difficulty rows, handed to role creation.
    void SetChapterHandOver(const std::string& galaxy);
};
