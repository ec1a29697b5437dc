/*
 * Passes single option values on to the engine's screen, quality and application settings, and
 * announces resolution changes as an event. The methods here neither read nor write the profile.
 */
#include "save/OptionManager.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Application.h"

void OptionManager::SetScreenResolution(int x, int y, bool isFullScreen) {
    platform::Screen::SetResolution(x, y, isFullScreen);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ResolutionChanged, x, y, isFullScreen);
}

void OptionManager::SetFullScreen(bool isFullScreen) {
    // The present size is read first and handed back unchanged, so only the mode is switched and
    // listeners get the same three values as from SetScreenResolution.
    const int width = platform::Screen::width(), height = platform::Screen::height();
    platform::Screen::SetResolution(width, height, isFullScreen);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ResolutionChanged, width, height,
                                             isFullScreen);
}

void OptionManager::SetVSync(bool isOpen) {
    platform::QualitySettings::SetVSyncCount(isOpen ? 1 : 0);
}

void OptionManager::SetFrameRate(int index) {
    // Index 3 gives 90; an index outside the list, such as -1 or 10, gives -1.
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < FrameRatesList.size();
    platform::Application::SetTargetFrameRate(inList ? FrameRatesList[static_cast<std::size_t>(index)] : -1);
}

void OptionManager::SetPauseGameWhenLeaveGame(bool isPause) {
    platform::Application::SetRunInBackground(!isPause);
}

platform::Resolution OptionManager::CurrentResolution() const {
    return platform::Screen::currentResolution();
}

std::vector<platform::Resolution> OptionManager::GetMonitorScreenResolution() const {
    const std::vector<platform::Resolution> all = platform::Screen::resolutions();
    std::vector<platform::Resolution> result;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->width <= 1279) continue;
        // The same size can be listed several times, for instance once per refresh rate. Walking
        // backwards keeps the one listed last.
        const bool seen = std::any_of(result.begin(), result.end(), [&](const platform::Resolution& r) {
            return r.width == it->width && r.height == it->height;
        });
        if (!seen) result.push_back(*it);
    }
    // The fallback is the raw list, in its own order and with repeated sizes.
    return result.empty() ? all : result;
}
