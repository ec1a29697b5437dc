/*
 * Each frame the current local time is formatted and written to the label on the same object.
 */
#include "ui/AutoRealDateText.h"

#include "platform/text/Format.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"

std::string AutoRealDateText::Format(const platform::LocalDateTime& now) {
    // The indices reorder the arguments: year 812, month 3, day 7, 9:05 gives "09:05 0812/3/7".
    return fmt::format("{3:02d}:{4:02d} {0:04d}/{1}/{2}", now.year, now.month, now.day, now.hour, now.minute);
}

void AutoRealDateText::Update() {
    if (!m_dateText) m_dateText = gameObject()->GetComponent<platform::Label>();
    if (m_dateText) m_dateText->SetText(Format(platform::Application::Now()));
}
