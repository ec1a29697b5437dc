/*
 * Gives each game hook its null starting value and keeps the despawn callbacks in one list, which
 * AddDespawnHook extends and RunDespawnHooks walks in order of registration.
 */
#include "core/GameHooks.h"

#include <vector>

// Null is a constant initialiser, so a hook assigned while libraries load is not reset afterwards.
platform::Component* (*GameHooks::MainSceneHost)() = nullptr;
std::string (*GameHooks::UIGrayMaterial)() = nullptr;
bool (*GameHooks::IsInStageOrStrategy)() = nullptr;
int (*GameHooks::CurrentRoundIndex)() = nullptr;
const Card* (*GameHooks::CardOf)(const std::any&) = nullptr;
int (*GameHooks::PredictCardDamage)(const Card*, int) = nullptr;
int (*GameHooks::StructureCountExceptNode)(const std::string&, const StarNode*) = nullptr;
bool (*GameHooks::IsInGuideGalaxy)() = nullptr;
std::shared_ptr<ItemConfigGalaxy> (*GameHooks::CurrentGalaxy)() = nullptr;
void (*GameHooks::ShowOnlyOneCardInDeck)() = nullptr;
std::shared_ptr<std::vector<std::shared_ptr<ItemConfigAttachment>>> (*GameHooks::MainPlayerValidAttachments)() =
    nullptr;
std::vector<std::shared_ptr<StringIntPair>> (*GameHooks::FreeAttachmentsOnCard)() = nullptr;
bool (*GameHooks::IsMineKillerStage)() = nullptr;

namespace {
// A function-local static is built on first use, so hooks can be added during static
// initialisation.
std::vector<GameHooks::DespawnHook>& DespawnHooks() {
    static std::vector<GameHooks::DespawnHook> hooks;
    return hooks;
}
}  // namespace

void GameHooks::AddDespawnHook(DespawnHook hook) {
    // Null is dropped here because RunDespawnHooks calls entries unchecked; a hook added twice
    // runs twice.
    if (hook) DespawnHooks().push_back(hook);
}

void GameHooks::RunDespawnHooks(platform::Transform* tran) {
    // A hook must not add another: push_back may reallocate the vector under this loop.
    for (DespawnHook hook : DespawnHooks()) hook(tran);
}
