#include "ui/UILoading.h"

#include "core/AppRoot.h"
#include "core/ExtendFunc.h"
#include "platform/engine/Log.h"

void UILoading::AppendText(const std::string& msg) {
    if (AppRoot* app = AppRoot::Get()) app->RecordMessageInLogFile(msg);
    // The log-file recorder keeps nothing, so the engine log is where a start-up can be followed.
    platform::Log::Info(msg);
    if (auto* label = LoadingText.Get()) ExtendFunc::SetText(label, Message, true, nullptr, true, false);
}
