#pragma once
// Logging for the editor tools: the coloured lines of Logger whatever the debug mode, no console.
#include <string>
#include <string_view>

#include "core/TextOf.h"

class LoggerEditor {
public:
    template <class T>
    static void Log(const T& obj, std::string_view color = {}) {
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

private:
    static void LogText(const std::string& text, std::string_view color);
    static void LogErrorText(const std::string& text);
};
