/*
 * Each frame the run's minutes are turned into text for the label, which is looked up until found
 * and then kept.
 */
#include "ui/AutoTimeFromStartNewGame.h"

#include "platform/text/Format.h"

#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Label.h"
#include "save/SaveData.h"

std::string AutoTimeFromStartNewGame::Format(double minutes) {
    auto [hours, mins] = Util::ToHoursAndMinutes(static_cast<float>(minutes));
    // Two digits are a minimum: 2 and 5 give "02:05", while 100 hours print in full.
    return fmt::format("{0:02d}:{1:02d}", hours, mins);
}

void AutoTimeFromStartNewGame::Update() {
    if (!m_Text) m_Text = gameObject()->GetComponent<platform::Label>();
    if (!m_Text) return;
    m_Text->SetText(SaveData::Data ? Format(SaveData::Data->GetPlayTimeMinutes()) : std::string());
}
