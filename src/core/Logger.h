#pragma once
// Debug logging: coloured lines to the engine log only in debug mode (the root's DebugMode),
// optionally echoed to the debug console; errors are always written.
#include <string>
#include <string_view>

#include "core/LogColours.h"
#include "core/TextOf.h"

class Logger : public LogColours<Logger> {
public:
    template <class T>
    static void Log(const T& obj, std::string_view color = {}) {
        if (!IsDebugMode()) return;
        LogText(TextOf(obj), color);
    }

    template <class T>
    static void LogError(const T& obj) {
        LogErrorText(TextOf(obj));
    }

    // Hands the message to the root's log-file recorder.
    static void PrintMsg(const std::string& msg);

    // The line written to the engine log for a text and a colour.
    static std::string Decorate(const std::string& text, std::string_view color);

private:
    static bool IsDebugMode();
    static void LogText(const std::string& text, std::string_view color);
    static void LogErrorText(const std::string& text);
};
