#pragma once
// Logging for the editor tools: the coloured lines of Logger whatever the debug mode, no console.
#include <string>
#include <string_view>

#include "core/LogColours.h"
#include "core/TextOf.h"

class LoggerEditor : public LogColours<LoggerEditor> {
public:
    template <class T>
    static void Log(const T& obj, std::string_view color = {}) {
        LogText(TextOf(obj), color);
    }
    template <class T>
    static void LogError(const T& obj) {
        LogErrorText(TextOf(obj));
    }

private:
    static void LogText(const std::string& text, std::string_view color);
    static void LogErrorText(const std::string& text);
};
