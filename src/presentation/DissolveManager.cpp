/*
 * Starts a stepping coroutine per renderer of a unit and, separately, one timer for the callback,
 * both lasting the duration from the unit's config row. Co_DissolveUnit moves the dissolve value
 * frame by frame and leaves the exact end value to CompleteDissolveUnit.
 */
#include "presentation/DissolveManager.h"

#include <utility>

#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "data/MyFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "units/Unit.h"

namespace {
// An empty cell reads as 0.
float FloatOf(const std::shared_ptr<MyFloat>& v) {
    return v ? v->Value() : 0.0f;
}
}  // namespace

void DissolveManager::DissolveUnit(Unit* unit, bool isIn, std::function<void()> callback) {
    const ItemConfigUnit* row = unit ? unit->ConfigLine.get() : nullptr;
    // Without a unit or a row this is 0, and the callback's timer is still set.
    float duration = row ? FloatOf(isIn ? row->DissolveInDuration : row->DissolveOutDuration) : 0;
    if (unit && row && !unit->UnitRendererArr.empty()) {
        float edge = FloatOf(isIn ? row->DissolveInEdgeWidth : row->DissolveOutEdgeWidth);
        platform::Color color = isIn ? row->DissolveInColor : row->DissolveOutColor;
        // Renderers of an inactive unit jump to the end value, while the callback still waits the
        // full duration.
        bool canStep = unit->gameObject()->activeInHierarchy();
        for (platform::Renderer* renderer : unit->UnitRendererArr) {
            if (!renderer) continue;
            platform::Material* material = renderer->material();
            material->SetFloat(UnitDissolveField, isIn ? 1.0f : -1.0f);
            material->SetFloat(DissolveEdgeWidthField, edge);
            material->SetColor(DissolveEdgeColorField, color);
            if (canStep)
                unit->StartCoroutine(Co_DissolveUnit(renderer, isIn, duration));
            else
                CompleteDissolveUnit(renderer, isIn);
        }
    }
    // The continuation keeps the dissolve's time even for a unit with nothing to dissolve, so that
    // what waits for it (a reclaim) still finishes.
    if (callback) TimerManager::Instance().SetTimerAndForget(duration, std::move(callback));
}

platform::Routine DissolveManager::Co_DissolveUnit(platform::Renderer* renderer, bool isIn, float duration) {
    float counter = 0;
    // A duration of 0 skips the loop, and with it the division.
    while (counter < duration) {
        counter += TimeUtil::CardDeltaTime();
        // The range from -1 to 1 is 2 wide. With duration 2 and counter 0.5, v is 0.5, which gives
        // 0.5 on the way in and -0.5 on the way out.
        float v = 2 * counter / duration;
        renderer->material()->SetFloat(UnitDissolveField, isIn ? 1 - v : v - 1);
        co_await platform::NextFrame{};
    }
    // The last step can overshoot: counter 2.1 of 2 gives -1.1 on the way in, and this sets -1.
    CompleteDissolveUnit(renderer, isIn);
}

void DissolveManager::CompleteDissolveUnit(platform::Renderer* renderer, bool isIn) {
    if (renderer) renderer->material()->SetFloat(UnitDissolveField, isIn ? -1.0f : 1.0f);
}
