/*
 * Counts each message, echoes it to stderr if wanted, then passes it to the registered handlers,
 * all through one shared state created on first use. Handlers run in the order they were added,
 * and the id returned on adding is what removes them.
 */
#include "platform/engine/Log.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {
struct LogState {
    std::vector<std::pair<int, LogHandler>> handlers;
    int nextId = 1;
    bool echo = true;
    // Indexed by the LogType value.
    std::array<int, 5> counts{};
    int depth = 0;  // guards a handler that logs from inside a handler
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

namespace Log {
void Write(LogType type, std::string_view text, std::string_view stackTrace) {
    auto& s = State();
    s.counts[static_cast<size_t>(type)]++;
    if (s.echo) {
        // The precision limits the output to the view's length, because a string_view need not end
        // in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(text.size()), text.data());
        if (!stackTrace.empty())
            std::fprintf(stderr, "%.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    // Depths 0 to 4 get through, so five nested calls reach the handlers; a sixth is counted and
    // echoed, then stops here.
    if (s.depth > 4) return;
    ++s.depth;
    std::string condition(text), trace(stackTrace);
    auto handlers = s.handlers;  // a handler may add or remove handlers
    // A handler removed during this loop is still called for this message, and one added waits for
    // a later Write.
    for (auto& [id, h] : handlers) h(condition, trace, type);
    --s.depth;
}
void Info(std::string_view text) { Write(LogType::Log, text); }
void Warning(std::string_view text) { Write(LogType::Warning, text); }
void Error(std::string_view text) { Write(LogType::Error, text); }
void Exception(std::string_view text, std::string_view stackTrace) { Write(LogType::Exception, text, stackTrace); }

int AddHandler(LogHandler handler) {
    auto& s = State();
    int id = s.nextId++;
    s.handlers.emplace_back(id, std::move(handler));
    return id;
}
void RemoveHandler(int id) {
    auto& h = State().handlers;
    std::erase_if(h, [id](auto& p) { return p.first == id; });
}
void SetEcho(bool echo) { State().echo = echo; }
bool Echo() { return State().echo; }
int Count(LogType type) { return State().counts[static_cast<size_t>(type)]; }
void ResetCounts() { State().counts = {}; }
void Reset() {
    auto& s = State();
    // nextId is left alone, so an id kept from before a reset does not match a handler added
    // later.
    s.handlers.clear();
    s.echo = true;
    s.counts = {};
}
}  // namespace Log
}  // namespace platform
