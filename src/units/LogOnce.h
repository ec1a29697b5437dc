#pragma once
// Reports a drawing problem of one object once, so a broken template does not flood the log with
// the same line every frame.
#include <string>

#include "core/Logger.h"

class LogOnce {
public:
    void Error(const std::string& text) {
        if (m_isDone) return;
        m_isDone = true;
        Logger::LogError(text);
    }

private:
    bool m_isDone = false;
};
