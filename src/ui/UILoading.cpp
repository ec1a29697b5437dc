#include "ui/UILoading.h"

#include "core/AppRoot.h"
#include "core/ExtendFunc.h"
#include "data/LocalizationManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/Log.h"

void UILoading::AppendText(const std::string& msg) {
    if (AppRoot* app = AppRoot::Get()) app->RecordMessageInLogFile(msg);
    // The log-file recorder keeps nothing, so the engine log is where a start-up can be followed.
    platform::Log::Info(msg);
    if (auto* label = LoadingText.Get()) ExtendFunc::SetText(label, ShownMessage(), true, nullptr, true, false);
}

std::string UILoading::ShownMessage() const {
    // Before the language file is read a key would show as its bare name, in no language at all.
    const auto bar = Message.find('|');
    if (bar == std::string::npos) return Message;
    const OrderedTextMap* texts = LocalizationManager::Instance().FindCategory(std::string_view(Message).substr(0, bar));
    if (!texts || !texts->Find(std::string_view(Message).substr(bar + 1))) return {};
    return TranslatedString::Get(Message)->ToString();
}
