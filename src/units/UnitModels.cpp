#include "units/UnitModels.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshShapes.h"
#include "platform/pool/PoolManager.h"
#include "units/AirDrop.h"
#include "units/Projectile.h"
#include "units/Unit.h"

using platform::Color;
using platform::Vector2;
namespace shapes = platform::MeshShapes;

namespace {
const Color Top = Color::white();

std::shared_ptr<platform::Mesh> Pylon() {
    // A hex block with a dark band round its middle.
    constexpr float height = 0.3f;
    return shapes::Merge({shapes::Prism(shapes::RegularPolygon(6, 0.32f, 30), 0, height, Top, UnitModels::WallShade),
                          shapes::Ring(shapes::RegularPolygon(6, 0.22f, 30), shapes::RegularPolygon(6, 0.15f, 30),
                                       height + 0.002f, UnitModels::WallShade)});
}

std::shared_ptr<platform::Mesh> Ship() {
    // An arrowhead: nose forward, a notch at the tail.
    const std::vector<Vector2> hull = {{0, 0.38f}, {0.27f, -0.28f}, {0, -0.13f}, {-0.27f, -0.28f}};
    return shapes::Prism(hull, 0.02f, 0.14f, Top, UnitModels::WallShade);
}

std::shared_ptr<platform::Mesh> Frigate() {
    // A long hull between two engine pods.
    const std::vector<Vector2> hull = {{0, 0.42f},      {0.13f, 0.2f},    {0.13f, -0.3f}, {0.06f, -0.4f},
                                       {-0.06f, -0.4f}, {-0.13f, -0.3f}, {-0.13f, 0.2f}};
    const std::vector<Vector2> leftPod = {{-0.18f, 0.12f}, {-0.18f, -0.34f}, {-0.28f, -0.34f}, {-0.28f, 0.12f}};
    std::vector<Vector2> rightPod;
    for (Vector2 p : leftPod) rightPod.push_back({-p.x, p.y});
    return shapes::Merge({shapes::Prism(hull, 0.02f, 0.16f, Top, UnitModels::WallShade),
                          shapes::Prism(leftPod, 0.02f, 0.1f, Top, UnitModels::WallShade),
                          shapes::Prism(rightPod, 0.02f, 0.1f, Top, UnitModels::WallShade)});
}

std::shared_ptr<platform::Mesh> Feature() {
    // A lumpy rock.
    const std::vector<Vector2> rock = {{0, 0.3f},     {0.2f, 0.22f},   {0.31f, 0.02f}, {0.22f, -0.2f},
                                       {0.02f, -0.3f}, {-0.2f, -0.24f}, {-0.3f, -0.04f}, {-0.22f, 0.2f}};
    return shapes::Prism(rock, 0, 0.22f, Top, UnitModels::WallShade);
}

// A mine: a low spiked disc, small enough that the mine mark under it shows round its points.
std::shared_ptr<platform::Mesh> Mine() {
    std::vector<Vector2> spikes;
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 22.5f * platform::Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? 0.17f : 0.1f;
        spikes.push_back({r * std::sin(a), r * std::cos(a)});
    }
    return shapes::Prism(spikes, 0, 0.08f, Top, UnitModels::WallShade);
}

// A bolt: a white-hot diamond core, nose along its flight, in an amber sheath that tapers to a tail;
// its colours are its own so a shot reads against the dark field and the blue and red ships.
const Color BoltCore{1.0f, 0.97f, 0.82f, 1};
const Color BoltSheath{1.0f, 0.62f, 0.16f, 1};
const Color BoltSheathShade{0.72f, 0.3f, 0.06f, 1};
std::shared_ptr<platform::Mesh> Bolt() {
    const std::vector<Vector2> core = {{0, 0.2f}, {0.035f, 0.02f}, {0, -0.08f}, {-0.035f, 0.02f}};
    const std::vector<Vector2> sheath = {{0, 0.26f}, {0.075f, 0.04f}, {0.03f, -0.1f}, {0, -0.34f}, {-0.03f, -0.1f},
                                         {-0.075f, 0.04f}};
    return shapes::Merge({shapes::Prism(sheath, 0.29f, 0.33f, BoltSheath, BoltSheathShade),
                          shapes::Prism(core, 0.29f, 0.35f, BoltCore, BoltCore)});
}

// A drop pod: a small hex capsule with fins.
std::shared_ptr<platform::Mesh> DropPod() {
    std::vector<Vector2> fins;
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * 120.0f * platform::Mathf::Deg2Rad;
        Vector2 d{std::sin(a), std::cos(a)}, side{d.y * 0.03f, -d.x * 0.03f};
        fins.insert(fins.end(), {d * 0.1f + side, d * 0.24f + side, d * 0.24f - side, d * 0.1f - side});
    }
    std::vector<std::shared_ptr<platform::Mesh>> parts = {
        shapes::Prism(shapes::RegularPolygon(6, 0.14f, 30), 0.05f, 0.3f, Top, UnitModels::WallShade)};
    for (size_t i = 0; i < fins.size(); i += 4)
        parts.push_back(shapes::Prism({fins.begin() + static_cast<long>(i), fins.begin() + static_cast<long>(i) + 4}, 0.05f,
                                      0.2f, Top, UnitModels::WallShade));
    return shapes::Merge(parts);
}

struct Model {
    const char* name;
    std::shared_ptr<platform::Mesh> (*build)();
};
const Model Models[] = {{"Pylon_1", Pylon}, {"Ship_1", Ship}, {"Ship_2", Frigate}, {"Feature_1", Feature},
                        {"Mine_1", Mine}};
}  // namespace

namespace UnitModels {

void BuildModel(platform::GameObject& go, const char* templateName) {
    for (const Model& model : Models)
        if (std::strcmp(model.name, templateName) == 0) shapes::AddMeshChild(go, "Model", model.build());
}

void Register() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UnitSelectionRing"))
        pools.RegisterTemplate("UnitSelectionRing", [](platform::GameObject& go) {
            shapes::AddEffectRoot(go, 1, true);
            shapes::AddMeshChild(go, "Ring",
                                 shapes::Ring(shapes::RegularPolygon(24, 0.46f), shapes::RegularPolygon(24, 0.4f), 0.01f,
                                              SelectionColor));
        });
    for (const Model& model : Models) {
        if (pools.HasTemplate(model.name)) continue;
        const char* name = model.name;
        // The model first: the unit collects its renderers when it is made.
        pools.RegisterTemplate(std::string(name), [name](platform::GameObject& go) {
            BuildModel(go, name);
            go.AddComponent<Unit>();
        });
    }
    // The shots: coloured by their rows (the bolt) or tinted by side (the pod).
    if (!pools.HasTemplate("Projectile_1"))
        pools.RegisterTemplate("Projectile_1", [](platform::GameObject& go) {
            shapes::AddMeshChild(go, "Bolt", Bolt());
            go.AddComponent<Projectile>();
        });
    if (!pools.HasTemplate("AirDrop_1"))
        pools.RegisterTemplate("AirDrop_1", [](platform::GameObject& go) {
            shapes::AddMeshChild(go, "Pod", DropPod());
            go.AddComponent<AirDrop>();
        });
}

}  // namespace UnitModels
