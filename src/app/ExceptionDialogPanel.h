#pragma once
// The error panel: shows the newest exception report; closing it quits the game, so a running game
// never goes on silently after an unhandled error.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class ExceptionDialogPanel : public platform::Component {
public:
    platform::Weak<platform::Image> BG;
    platform::Weak<platform::Label> Message;
    platform::Weak<platform::Button> BtnClose;

    // Activates the panel with the text, replacing any earlier report.
    void ShowMessage(const std::string& msg);
    void OnClose();

protected:
    // The panel starts hidden, so this runs when the first report shows it.
    void Start() override;
    bool WantsFrameCalls() const override { return false; }

private:
    float m_fontSize = 0;  // the label's own size, which a long report shrinks
};
