#pragma once
// One step of a side's turn. Its row of the turn-phase table says what it does: a resumable step
// runs the row's switches in a fixed order, waits where a switch starts asynchronous work, and
// reports to its turn. Whether the flow then moves on by itself is the turn manager's business.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class ItemConfigTurnPhase;
class Player;
class Turn;
namespace platform {
class Component;
}

class Phase {
public:
    using Action = std::function<void()>;

    // An unknown id gives the table's default row.
    Phase(const std::string& id, Turn* owner);
    virtual ~Phase();
    Phase(const Phase&) = delete;
    Phase& operator=(const Phase&) = delete;

    std::shared_ptr<ItemConfigTurnPhase> ConfigLine;
    Turn* Owner = nullptr;

    // Runs at once up to the step's first wait; a phase without waits completes inside this call.
    void Execute(Action finishCall);
    void Finish();
    void Stop();
    void TriggerNoShipMode(Action finishCall);

    Player* GetPlayer() const;

private:
    platform::Routine Co_Execute(Action finishCall);
    // A switch's asynchronous work, started with the completion that marks it arrived. Await it from
    // a named local: g++ 12 releases a temporary held across a wait twice.
    platform::Routine Co_Wait(std::function<void(Action)> work, bool holdsBlock);
    void CheckNoShip(Action finishCall);
    void WhiteHoleExplode(Action finishCall);
    static void AskWhatTheWhiteHoleLeadsTo(Action finishCall);
    bool IsWhiteHoleDue() const;
    static float WhiteHoleChance();

    platform::Weak<platform::Component> m_host;
    platform::RoutineHandle m_routine;
};
