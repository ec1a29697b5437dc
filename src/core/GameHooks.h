#pragma once
// The foundation never includes the game layer. Where it needs something of it, the game fills in
// one of these hooks when its library loads. An unset hook means the game is not part of the
// program (a tool or a foundation test) and reads as "none".
#include <any>
#include <memory>
#include <string>
#include <vector>

class Card;
class ItemConfigGalaxy;
class ItemConfigAttachment;
class StringIntPair;
class StarNode;
namespace platform {
class Component;
class Transform;
}  // namespace platform

struct GameHooks {
    // The main scene's component, host of the timers that end with the scene.
    static platform::Component* (*MainSceneHost)();
    // The main scene's grey interface material; empty while no main scene exists.
    static std::string (*UIGrayMaterial)();
    // Whether a stage or the star map is running.
    static bool (*IsInStageOrStrategy)();
    // The index of the battle's current round; 0 outside a round.
    static int (*CurrentRoundIndex)();
    // The card a markup text's object is, or null; and a card's predicted damage for a base value.
    static const Card* (*CardOf)(const std::any& obj);
    static int (*PredictCardDamage)(const Card* card, int originalDamage);
    // How many of a structure the player has built, leaving out one node's (none: null).
    static int (*StructureCountExceptNode)(const std::string& id, const StarNode* node);
    // Whether the star map shows the guide galaxy, and the row of its galaxy.
    static bool (*IsInGuideGalaxy)();
    static std::shared_ptr<ItemConfigGalaxy> (*CurrentGalaxy)();

    // The message that a deck must keep one card.
    static void (*ShowOnlyOneCardInDeck)();
    // What new cards need of the game: the attachments the human side may get (none without a human
    // side), the campaign's weighted counts of free attachments, and whether the stage is a
    // mine-killer stage.
    static std::shared_ptr<std::vector<std::shared_ptr<ItemConfigAttachment>>> (*MainPlayerValidAttachments)();
    static std::vector<std::shared_ptr<StringIntPair>> (*FreeAttachmentsOnCard)();
    static bool (*IsMineKillerStage)();

    // Called for every object handed back to its pool (red dots and billboards leave with it).
    using DespawnHook = void (*)(platform::Transform* tran);
    static void AddDespawnHook(DespawnHook hook);
    static void RunDespawnHooks(platform::Transform* tran);
};
