#pragma once
// Units dissolving in and out, and cards burning away, by driving dissolve properties of their
// materials over card time. The steps run on the dissolved objects themselves, so they stop with
// them; the continuations run on a timer after the given time whatever happens.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class Card;
class Unit;
namespace platform {
class Image;
class Label;
class Material;
class Renderer;
}

class DissolveManager : public Singleton<DissolveManager> {
public:
    // Cut-off of interface images and card texts: 0 intact, 1 gone.
    const std::string DissolveField = "_DissolveCutoff";
    // Width and colour of a unit's burning edge.
    const std::string DissolveEdgeWidthField = "_DissolveEdgeWidth";
    const std::string DissolveEdgeColorField = "_DissolveEdgeColor";
    // A unit material's dissolve position: -1 fully shown, 1 fully hidden.
    const std::string UnitDissolveField = "_DissolveHide";

    // The callback (may be none) runs once the row's duration has passed.
    void DissolveUnit(Unit* unit, bool isIn, std::function<void()> callback);
    // One renderer at the end of a dissolve: -1 (shown) in, 1 (hidden) out.
    void CompleteDissolveUnit(platform::Renderer* renderer, bool isIn);
    // ---- card dissolves (DissolveManagerCards.cpp) ----
    // Burns the card's images and texts away over `time` seconds of card time, plays its rank's
    // exhaust effect (and sound when asked) and calls back after `time` seconds.
    void DissolveCard(Card* card, float time, bool isPlaySFX, std::function<void()> callback);
    // Puts the card's name plate, images and texts back as they were before a dissolve.
    void ClearCardDissolve(Card* card);

private:
    friend class Singleton<DissolveManager>;
    DissolveManager() = default;

    platform::Routine Co_DissolveUnit(platform::Renderer* renderer, bool isIn, float duration);
    platform::Routine Co_DissolveImage(platform::Image* image, float time);
    platform::Routine Co_DissolveText(platform::Label* label, float time);
    int m_copies = 0;
};
