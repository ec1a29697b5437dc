#pragma once
// The settings screen: the player's options as the profile keeps them. Each change is applied at
// once where it has a live effect and written into the profile; the profile is saved when the
// panel has finished hiding. A new language only takes effect at the next start.
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Dropdown;
class Image;
class Label;
class Slider;
class Toggle;
}  // namespace platform

class UIPanelOption : public UIPanelBase<UIPanelOption> {
public:
    platform::Image* Mask = nullptr;
    platform::Dropdown* ScreenResolutionDropDown = nullptr;
    platform::Dropdown* FullScreenDropDown = nullptr;
    platform::Dropdown* VSyncDropDown = nullptr;
    platform::Dropdown* FrameRateDropDown = nullptr;
    platform::Dropdown* QualityDropDown = nullptr;
    platform::Dropdown* LanguageDropDown = nullptr;
    platform::Dropdown* GameSpeedDropDown = nullptr;
    platform::Slider* MainVolumeSlider = nullptr;
    platform::Slider* SoundVolumeSlider = nullptr;
    platform::Slider* MusicVolumeSlider = nullptr;
    platform::Toggle* PauseGameToggle = nullptr;
    platform::Toggle* CameraShakeToggle = nullptr;
    platform::Toggle* CameraMoveFreeToggle = nullptr;
    platform::Toggle* FocusCameraToggle = nullptr;
    platform::Toggle* MultiFlipToggle = nullptr;
    platform::Toggle* BrieflyKeywordToggle = nullptr;
    platform::Toggle* SwiftBattleCameraAnimToggle = nullptr;
    bool IsInited = false;

    // Fills every control from the profile, then binds the handlers; once.
    void Init();
    // The click sound of the controls.
    void OnClick();

    void OnShowViewStart() override;
    void OnHideViewFinished() override;

    void OnScreenResolutionChanged(int index);
    void OnFullScreenChanged(int index);
    void OnVSyncChanged(int index);
    void OnFrameRateChanged(int index);
    void OnQualityChanged(int index);
    void OnLanguageChanged(int index);
    void OnGameSpeedChanged(int index);
    void OnMainVolumeChanged(float value);
    void OnSoundVolumeChanged(float value);
    void OnMusicVolumeChanged(float value);

protected:
    void BuildUI() override;
    void Start() override;

private:
    // The labels of the rows, in the language in use.
    void RefreshTexts();
    void BindListeners();
    std::vector<std::pair<platform::Label*, std::string>> m_rowLabels;
    std::vector<std::pair<platform::Toggle*, std::string>> m_toggleLabels;
    platform::Label* m_title = nullptr;
};
