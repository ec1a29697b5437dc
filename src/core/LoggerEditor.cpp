/*
 * Writes straight to the engine log, sharing Logger's line format but not its debug check.
 */
#include "core/LoggerEditor.h"

#include "core/Logger.h"
#include "platform/engine/Log.h"

void LoggerEditor::LogText(const std::string& text, std::string_view color) {
    platform::Log::Info(Logger::Decorate(text, color));
}

void LoggerEditor::LogErrorText(const std::string& text) {
    platform::Log::Error(text);
}
