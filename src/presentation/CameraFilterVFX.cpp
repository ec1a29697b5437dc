/*
 * Adds a full-screen filter component to the owner camera's object and drives its material with
 * tweens. Apply picks the component by Filter, sets its starting values and tweens towards the
 * visible state; Stop tweens back and destroys the component when the closing tween completes.
 * IsApplied makes the two calls alternate, and the weak references let either call find the camera
 * or the component already gone.
 */
#include "presentation/CameraFilterVFX.h"

#include <memory>
#include <string>

#include "core/Util.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/vfx/CameraFilters.h"

namespace {
using platform::HexagonScreenFilter;
using platform::RadialBlurFilter;
using platform::Tween;

constexpr platform::Color kEnemyTurnBorder{1, 0.18f, 0, 1};
constexpr platform::Color kEnemyTurnStopBorder{0, 0.9f, 0.25f, 2};
// Start and end radius of the hexagon filters: Apply tweens from 1.4 down to 0.925 or 0.85, Stop
// back up to 1.4.
constexpr float kClosedRadius = 1.4f;

platform::Color ColourOf(const std::vector<std::any>& args) {
    if (args.empty()) return platform::Color::white();
    // any_cast matches the exact stored type, so a string literal, held as const char*, needs its
    // own test beside std::string. Another type gives white, like an empty list.
    const std::any& a = args.front();
    if (const auto* c = std::any_cast<platform::Color>(&a)) return *c;
    if (const auto* s = std::any_cast<std::string>(&a)) return Util::HexToColor(*s);
    if (const auto* s = std::any_cast<const char*>(&a)) return Util::HexToColor(*s);
    return platform::Color::white();
}

void SetHexagons(platform::Material& m, platform::Color border) {
    m.SetFloat(HexagonScreenFilter::HexagonAlpha, 0.233f);
    m.SetFloat(HexagonScreenFilter::ShapeFormula, 10);
    m.SetFloat(HexagonScreenFilter::Shape, 1);
    m.SetFloat(HexagonScreenFilter::BorderSize, 1);
    m.SetColor(HexagonScreenFilter::BorderColor, border);
    m.SetFloat(HexagonScreenFilter::SpotSize, 2.33f);
    m.SetFloat(HexagonScreenFilter::Radius, kClosedRadius);
}

// The filter's material, or none when its component has gone.
std::shared_ptr<platform::Material> MaterialOf(platform::PostEffect* effect) {
    // dynamic_cast of a null pointer gives null, so a destroyed component falls through to the
    // empty return.
    if (auto* h = dynamic_cast<HexagonScreenFilter*>(effect)) return h->material;
    if (auto* b = dynamic_cast<RadialBlurFilter*>(effect)) return b->material;
    return nullptr;
}
}  // namespace

CameraFilterVFX::CameraFilterVFX(platform::Camera* owner, ECameraFilter filter) : Owner(owner), Filter(filter) {}

void CameraFilterVFX::Apply(const std::vector<std::any>& args) {
    // A second Apply before Stop adds no second component.
    if (IsApplied) return;
    IsApplied = true;
    platform::Camera* camera = Owner.Get();
    // With the camera gone no component is added, but the flag stays set until the next Stop
    // clears it.
    if (!camera) return;
    platform::GameObject* go = camera->gameObject();
    switch (Filter) {
        case ECameraFilter::EnemyTurn: {
            auto* hexagons = go->AddComponent<HexagonScreenFilter>();
            SetHexagons(*hexagons->material, kEnemyTurnBorder);
            Tween::MaterialFloat(hexagons->material, std::string(HexagonScreenFilter::Radius), 0.925f, 0.5f);
            FilterObject = hexagons;
            break;
        }
        case ECameraFilter::FocusBlur: {
            auto* blur = go->AddComponent<RadialBlurFilter>();
            blur->material->SetFloat(RadialBlurFilter::Intensity, 0);
            Tween::MaterialFloat(blur->material, std::string(RadialBlurFilter::Intensity), -0.1f, 0.5f);
            FilterObject = blur;
            break;
        }
        case ECameraFilter::WorldEnhancement: {
            auto* hexagons = go->AddComponent<HexagonScreenFilter>();
            platform::Color c = ColourOf(args);
            // Alpha starts at 0 whatever the argument carried; its red, green and blue are kept.
            SetHexagons(*hexagons->material, platform::Color(c.r, c.g, c.b, 0));
            Tween::MaterialFloat(hexagons->material, std::string(HexagonScreenFilter::Radius), 0.85f, 0.3f);
            FilterObject = hexagons;
            break;
        }
    }
}

void CameraFilterVFX::Stop() {
    if (!IsApplied) return;
    IsApplied = false;
    platform::PostEffect* effect = FilterObject.Get();
    std::shared_ptr<platform::Material> material = MaterialOf(effect);
    if (!material) return;
    // The fade-in may still run; the fade-out takes over from where it stands.
    Tween::Kill(material.get());
    // The callback captures a copy of the weak reference: a new Apply during the fade-out may put
    // another component in FilterObject, and the old one must still be the one destroyed.
    platform::Weak<platform::PostEffect> component = FilterObject;
    auto destroy = [component] {
        if (platform::PostEffect* c = component.Get()) platform::Destroy(c);
    };
    const std::string border(HexagonScreenFilter::BorderColor), radius(HexagonScreenFilter::Radius);
    switch (Filter) {
        case ECameraFilter::EnemyTurn:
            Tween::MaterialColor(material, border, kEnemyTurnStopBorder, 0.3f);
            // The radius waits 0.3 s for the colour change to end, then takes 0.5 s, so the
            // component goes 0.8 s after Stop.
            Tween::MaterialFloat(material, radius, kClosedRadius, 0.5f)
                .SetDelay(0.3f)
                .SetEase(platform::Ease::InQuad)
                .OnComplete(destroy);
            break;
        case ECameraFilter::FocusBlur:
            Tween::MaterialFloat(material, std::string(RadialBlurFilter::Intensity), 0, 0.5f)
                .SetEase(platform::Ease::InQuad)
                .OnComplete(destroy);
            break;
        case ECameraFilter::WorldEnhancement: {
            // Read back from the material, because Apply keeps no copy of its argument.
            platform::Color own = material->GetColor(border);
            Tween::MaterialColor(material, border, platform::Color(own.r, own.g, own.b, 0), 0.3f);
            Tween::MaterialFloat(material, radius, kClosedRadius, 0.3f)
                .SetEase(platform::Ease::InQuad)
                .OnComplete(destroy);
            break;
        }
    }
}
