#include "ui/UILoading.h"

#include "core/Driver.h"
#include "core/ExtendFunc.h"
#include "platform/engine/Log.h"

void UILoading::AppendText(const std::string& msg) {
    if (Driver* root = Driver::Instance()) root->RecordMessageInLogFile(msg);
    // The log-file recorder keeps nothing, so the engine log is where a start-up can be followed.
    platform::Log::Info(msg);
    if (auto* label = LoadingText.Get()) ExtendFunc::SetText(label, Message, true, nullptr, true, false);
}
