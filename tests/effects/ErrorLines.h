/*
 * Registers a log handler for the object's lifetime and gathers the error lines it hears in Lines.
 */
#pragma once
// The error lines logged while it lives, in order.
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace effects_test {

class ErrorLines {
public:
    ErrorLines() {
        m_hook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) Lines.push_back(line);
        });
    }
    ~ErrorLines() { platform::Log::RemoveHandler(m_hook); }
    // The handler holds this object's address, and a copy would remove the same hook a second
    // time.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> Lines;

private:
    int m_hook = 0;
};

}  // namespace effects_test
