#pragma once
// Turns the options kept in the profile into engine and game settings, applies the saved ones at
// start-up in three steps, and offers the screen resolutions the player may pick.
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Screen.h"

class OptionManager : public Singleton<OptionManager> {
public:
    bool IsStartAfterPreload = false;
    bool IsStartAfterMainScene = false;
    // Target frame rates by index; -1 is no limit.
    const std::vector<int> FrameRatesList{-1, 30, 60, 90, 120, 144, 165, 170, 240, 360};

    // The set-up step when the managers wake: nothing to do.
    void Init() {}
    // The start step of the root: the saved screen, sync, engine quality, frame rate, background
    // running, camera shake and game speed.
    void Start();
    // After the sound banks: the saved volumes, once per process.
    void StartAfterPreload();
    // After the main scene: the saved quality's screen effects, once per process.
    void StartAfterMainScene();

    void SetScreenResolution(int x, int y, bool isFullScreen);
    void SetFullScreen(bool isFullScreen);
    void SetVSync(bool isOpen);
    void SetQuality(int level, bool isSetNebulaStarCount);
    void SetFrameRate(int index);
    void SetPauseGameWhenLeaveGame(bool isPause);
    void SetCameraShake(bool isOpen);
    // 0 gives speed 1, 1 gives 1.5, anything else 2.
    void SetGameSpeed(int value);
    void SetMainVolume(float value);
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

    platform::Resolution CurrentResolution() const;
    // The display's resolutions, widest-listed-last first, 1280 wide or more, one per size; all of
    // them when none is that wide.
    std::vector<platform::Resolution> GetMonitorScreenResolution() const;

    void SetStrategyNebulaStarCount();
    void SetMainMenuNebulaStarCount();
    void SetStrategyFocusNodeNebulaStarCount();
    void RestoreNebulaStarCount() { SetStrategyNebulaStarCount(); }

private:
    friend class Singleton<OptionManager>;
    OptionManager() = default;
    void ApplyPostEffects(int level);
    void ApplyBlurRadiusAndDownSample(int level);
    void ApplyBlurIteration(int level);
};
