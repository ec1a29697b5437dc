#pragma once
// The engine log: info, warning and error lines, exceptions with their stack trace, and hooks that
// receive every line (condition, stack trace, type).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

using LogHandler = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// An exception, told apart from an error line by its type.
void Exception(std::string_view text, std::string_view stackTrace = {});
void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

// Hooks run in the order added; the returned id removes one.
int AddHandler(LogHandler handler);
void RemoveHandler(int id);

// Whether lines are echoed to stderr (on by default; tests may turn it off).
void SetEcho(bool echo);
bool Echo();

// Lines of each type written since the last reset; tests use it to assert no errors were logged.
int Count(LogType type);
void ResetCounts();
void Reset();  // removes hooks, restores echo and clears counts
}  // namespace Log

const char* LogTypeName(LogType type);

}  // namespace platform
