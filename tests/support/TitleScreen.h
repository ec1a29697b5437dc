#pragma once
// The title screen as a player passes it: agree to the privacy policy when it is asked, tick the
// consent toggle, log in, wait for the menu's buttons and, on a first start, answer the guide
// question. Paths of the main menu's widgets for the tests that use them.
#include <string>
#include <string_view>

#include <cstdint>

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Toggle.h"
#include "support/UiDriver.h"

namespace testing_support {

inline std::string MainMenuButton(std::string_view name) {
    return "PanelMainMenu/Content/MainMenu/BtnContent/" + std::string(name);
}
inline const char* const kLoginPolicyOK = "PanelMainMenu/LoginMenu/LoginPolicyPanel/BtnOK";
inline const char* const kPolicyToggle = "PanelMainMenu/LoginMenu/PolicyToggle";
inline const char* const kBtnLogin = "PanelMainMenu/LoginMenu/BtnLogin";
// The first-start guide question in the loaded language.
inline std::string GuideQuestion() {
    return TranslatedString::Get("Menu|Guide_Question")->ToString();
}

// The widget shows and nothing covers its centre (the studio show fades out over the login first).
inline bool IsReachable(const UiDriver& ui, std::string_view path) {
    platform::GameObject* go = ui.Find(path);
    if (!go || !UiDriver::IsVisible(go)) return false;
    platform::GameObject* top = ui.ObjectAt(ui.ScreenCenter(go));
    return top && top->transform()->IsChildOf(go->transform());
}

// With `guideAnswer` empty the guide question is not waited for (a later start asks none).
inline bool PassTitle(UiDriver& ui, std::string_view guideAnswer = {}, int frames = 1500) {
    const std::string newGame = MainMenuButton("BtnNewGame");
    // A user the store already reports skips the login screen.
    if (!ui.WaitUntil([&] { return IsReachable(ui, kLoginPolicyOK) || IsReachable(ui, kBtnLogin) || ui.IsVisible(newGame); },
                      "the login screen", frames))
        return false;
    if (ui.IsVisible(kBtnLogin)) {
        if (ui.IsVisible(kLoginPolicyOK) && !ui.Click(kLoginPolicyOK)) return false;
        auto* toggle = ui.Find(kPolicyToggle)->GetComponent<platform::Toggle>();
        if (toggle && !toggle->isOn() && !ui.Click(kPolicyToggle)) return false;
        if (!ui.Click(kBtnLogin)) return false;
    }
    // The menu takes the pointer once its last lines start fading in.
    if (guideAnswer.empty()) return ui.WaitUntil([&] { return IsReachable(ui, newGame); }, "the main menu", frames);
    if (!ui.WaitUntil([&] { return ui.FindByText(GuideQuestion()) != nullptr; }, "the guide question", frames))
        return false;
    return ui.ClickText(guideAnswer);
}

}  // namespace testing_support

namespace testing_support {

inline const char* const kFirstRole = "PanelCreateRole/RoleArea/RoleList/Viewport/Content/UIItemRole";
inline const char* const kRoleOK = "PanelCreateRole/BtnOK";

// New game from the menu; a profile that never played the guide is asked first, and the answer
// `skipLabel` (the skip button's text) goes on to the difficulty menu, whose OK opens role
// creation, where the preset role of that place in the list (the first by default) is confirmed;
// the run's galaxy is drawn from `seed`.
inline constexpr std::uint32_t kNewRunSeed = 1;
inline bool StartNewRun(UiDriver& ui, std::string_view skipLabel, std::size_t role = 0,
                        std::uint32_t seed = kNewRunSeed) {
    if (!ui.Click(MainMenuButton("BtnNewGame"))) return false;
    // The guide question, when it comes, grows in before its answers show.
    for (int i = 0; i < 30 && !UiDriver::IsVisible(ui.FindByText(skipLabel)); ++i) ui.Frames(1);
    if (ui.FindByText(skipLabel) && !ui.ClickText(skipLabel)) return false;
    // The difficulty menu: its OK takes the rung it opens on.
    const char* const ok = "PanelMainMenu/Content/DifficultyMenu/Box/BtnOK";
    if (!ui.WaitUntil([&] { return IsReachable(ui, ok); }, "the difficulty menu")) return false;
    if (!ui.Click(ok)) return false;
    if (!ui.WaitUntil([&] { return IsReachable(ui, kFirstRole); }, "role creation")) return false;
    const std::vector<platform::GameObject*> roles = ui.FindAll(kFirstRole);
    if (role >= roles.size() || !ui.Click(roles[role])) return false;
    // The run's galaxy is drawn from a fixed seed, whatever the menus drew before, so every caller
    // of one seed meets the same map.
    platform::Random::InitState(seed);
    if (!ui.Click(kRoleOK)) return false;
    // The menus hide as soon as the transition covers them; the map is ready when it uncovers it.
    return ui.WaitVisible("PanelTransition") && ui.WaitHidden("PanelTransition");
}

}  // namespace testing_support
