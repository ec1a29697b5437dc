/*
 * Sends log text to the engine log and, as the root's flags allow, to its console.
 */
#include "core/Logger.h"

#include "core/AppRoot.h"
#include "platform/engine/Log.h"

bool Logger::IsDebugMode() {
    AppRoot* app = AppRoot::Get();
    // Without a root, debug mode counts as off and Log writes nothing.
    return app && app->IsDebugMode();
}

std::string Logger::Decorate(const std::string& text, std::string_view color) {
    if (color.empty()) return "================" + text;
    // "hi" with "cyan" gives "================<color=cyan>hi</color>".
    return "================<color=" + std::string(color) + ">" + text + "</color>";
}

void Logger::LogText(const std::string& text, std::string_view color) {
    AppRoot* app = AppRoot::Get();
    // The console gets the plain text, without the prefix or colour tags.
    if (app && app->IsPrintLogger()) app->AddConsoleLine(text);
    platform::Log::Info(Decorate(text, color));
}

void Logger::LogErrorText(const std::string& text) {
    AppRoot* app = AppRoot::Get();
    // Errors reach the console by debug mode, not by IsPrintLogger.
    if (app && app->IsDebugMode()) app->AddConsoleLine(text);
    platform::Log::Error(text);
}

void Logger::PrintMsg(const std::string& msg) {
    if (AppRoot* app = AppRoot::Get()) app->RecordMessageInLogFile(msg);
}
