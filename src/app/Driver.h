#pragma once
// The one engine-driven root of the process. It prepares the process when created, starts the
// start-up sequence when started, and once the studio animation has ended hands the managers their
// frame and after-frame steps (through WorldManager) unless the table editor is shown.
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class ExceptionDialogPanel;
class NewStudioAnim;
class Test;
namespace platform {
class Button;
class GameObject;
}  // namespace platform

// The current local time in the "en-US" default format, "12/26/2024 5:03:07 AM".
std::string NowText();

class Driver : public SingletonMono<Driver> {
public:
    // ---- scene wiring ----
    platform::Weak<NewStudioAnim> StudioAnim;
    platform::Weak<::ExceptionDialogPanel> ExceptionDialogPanel;
    platform::Weak<platform::GameObject> AntiAddictionPanel;
    platform::Weak<platform::GameObject> ForceQuitPanel;
    bool DebugMode = false;
    bool PrintLogger = false;
    platform::Weak<Test> Debugger;
    platform::Weak<platform::Button> BtnGM;
    platform::Weak<platform::GameObject> PanelGM;
    bool ForceEditorMode = false;

    // ---- state ----
    bool m_isStudioAnimPlayed = false;
    std::vector<std::string> ApplicationArgs;
    bool IsEditorMode = false;

    bool IsContainArg(const std::string& arg) const;
    // The language code of the first "-lang-" argument; empty when there is none.
    std::string GetLangArg() const;
    void OnErrorReceived(const std::string& condition, const std::string& stackTrace, platform::LogType type);
    // Log-file recording is switched off: the message is dropped.
    void RecordMessageInLogFile(const std::string& msg);
    void OnClickBtnGM();
    void PlayStudioAnim();
    void OnStudioAnimFinished();
    platform::Routine Co_Start();

    // The error panel's text for an exception report.
    static std::string FormatExceptionReport(const std::string& condition, const std::string& stackTrace);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int m_logHandler = 0;
};
