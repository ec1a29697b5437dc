#pragma once
// Dissolves of unit models in and out. The dissolve look comes with the presentation; until then a
// dissolve is only noted and never completes, as for a unit without renderers.
#include <functional>
#include <vector>

#include "core/Singleton.h"

class Card;
class Unit;
namespace platform {
class Renderer;
}

class DissolveManager : public Singleton<DissolveManager> {
public:
    struct Dissolve {
        Unit* Target = nullptr;
        bool IsIn = false;
    };
    // Every dissolve asked for, in order.
    std::vector<Dissolve> Dissolves;

    void DissolveUnit(Unit* unit, bool isIn, std::function<void()> completion);
    // ---- card dissolves (DissolveManagerCards.cpp) ----
    // Hides the card's name plate, plays its rank's exhaust effect (and sound when asked) and calls
    // back `time` seconds later.
    void DissolveCard(Card* card, float time, bool isPlaySFX, std::function<void()> callback);
    // Puts a card's images and texts back after a dissolve; cards never dissolve yet.
    void ClearCardDissolve(Card* card);
    // Ends the renderer's dissolve at once as a dissolve in or out; as no dissolve runs yet, there
    // is nothing to end.
    void CompleteDissolveUnit(platform::Renderer* renderer, bool isIn);

private:
    friend class Singleton<DissolveManager>;
    DissolveManager() = default;
};
