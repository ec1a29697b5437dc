#include "core/Logger.h"

#include "core/Driver.h"
#include "platform/engine/Log.h"
#include "tools/Test.h"

bool Logger::IsDebugMode() {
    Driver* root = Driver::Instance();
    return root && root->DebugMode;
}

std::string Logger::Decorate(const std::string& text, std::string_view color) {
    if (color.empty()) return "================" + text;
    return "================<color=" + std::string(color) + ">" + text + "</color>";
}

void Logger::LogText(const std::string& text, std::string_view color) {
    Driver* root = Driver::Instance();
    if (root && root->PrintLogger)
        if (Test* console = root->Debugger.Get()) console->AddString(text);
    platform::Log::Info(Decorate(text, color));
}

void Logger::LogErrorText(const std::string& text) {
    Driver* root = Driver::Instance();
    if (root && root->DebugMode)
        if (Test* console = root->Debugger.Get()) console->AddString(text);
    platform::Log::Error(text);
}

void Logger::PrintMsg(const std::string& msg) {
    if (Driver* root = Driver::Instance()) root->RecordMessageInLogFile(msg);
}
