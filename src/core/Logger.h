#pragma once
// Debug logging: coloured lines to the engine log only in debug mode (the root's DebugMode),
// optionally echoed to the debug console; errors are always written.
#include <string>
#include <string_view>

#include "core/TextOf.h"

class Logger {
public:
    template <class T>
    static void Log(const T& obj, std::string_view color = {}) {
        if (!IsDebugMode()) return;
        LogText(TextOf(obj), color);
    }
    template <class T>
    static void LogCyan(const T& obj) {
        Log(obj, "cyan");
    }
    template <class T>
    static void LogOrange(const T& obj) {
        Log(obj, "orange");
    }
    template <class T>
    static void LogGreen(const T& obj) {
        Log(obj, "green");
    }
    template <class T>
    static void LogMag(const T& obj) {
        Log(obj, "#FF1CAE");
    }
    template <class T>
    static void LogLG(const T& obj) {
        Log(obj, "#C0FF3E");
    }
    template <class T>
    static void LogDB(const T& obj) {
        Log(obj, "#00008B");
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
