#include "cards/Card.h"

#include "core/FieldRegistry.h"
#include "core/GameHooks.h"

namespace {
const bool g_hooked = [] {
    GameHooks::CardOf = [](const std::any& obj) -> const Card* {
        if (auto* p = std::any_cast<Card*>(&obj)) return *p;
        if (auto* cp = std::any_cast<const Card*>(&obj)) return *cp;
        if (ObjectRef r = (FieldRegistry::Get().Of<Card>(), FieldRegistry::Get().RefOf(obj))) return r.As<Card>();
        return nullptr;
    };
    GameHooks::PredictCardDamage = [](const Card* card, int originalDamage) {
        return card->PredictDamage(originalDamage);
    };
    return true;
}();
}  // namespace
