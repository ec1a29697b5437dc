#pragma once
// The debug console: a log of lines shown in a label, an input line for commands that change the
// profile, the run, the battle or the star map, and the debug keys (hide the interface and the
// cells, pause). Ctrl and back-quote show and hide it in every build: it is a maker's tool.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform
class Player;

class Test : public platform::Component {
public:
    platform::Weak<platform::Label> Text;
    platform::Weak<platform::GameObject> Input;
    // Drawn behind the log; shown and hidden with it.
    platform::Weak<platform::GameObject> Background;
    // The time scale to restore; -1 while not paused.
    float PauseTimeScale = -1;

    // Appends a line break and the line, then shows the whole log.
    void AddString(const std::string& str);
    const std::string& LogText() const { return m_log; }
    // Runs the commands a typed text matches; the line keeps its text.
    void OnInputEnd(const std::string& text);
    static void AddCardToPlayerHand(Player* side, const std::string& cardId);
    static void AddCardToDeck(const std::string& cardId);
    bool IsInputShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The input line may be given after the component wakes.
    void WireInput();
    bool m_wired = false;
    void RunCommands(const std::string& text);
    void RunCardRule(std::string text, bool inBattle);
    void ReloadData();
    std::string m_log;
};
