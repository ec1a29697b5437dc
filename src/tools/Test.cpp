#include "tools/Test.h"

#include "platform/widgets/Label.h"

void Test::AddString(const std::string& str) {
    m_log += "\n";
    m_log += str;
    if (auto* label = Text.Get()) label->SetText(m_log);
}
