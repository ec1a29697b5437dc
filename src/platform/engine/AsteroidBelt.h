#pragma once
// A ring of rocks lying on the ground plane (x, z) around its object, laid out from its seed: the
// same seed always gives the same belt. It draws through the MeshFilter and MeshRenderer on its
// object, which it adds when they are missing.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class Mesh;

class AsteroidBelt : public Component {
public:
    int seed() const { return m_seed; }
    // A new seed lays the rocks out anew.
    void SetSeed(int seed);

    // Middle radius, the band's width, the rock count and the largest rock's size, in world units.
    float radius = 10;
    float width = 2;
    int count = 120;
    float rockSize = 0.3f;
    Color color{0.45f, 0.40f, 0.36f, 1};
    // Layouts made so far, so a look can tell a seed reached it.
    int buildCount() const { return m_buildCount; }
    void Rebuild();

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    int m_seed = 0;
    int m_buildCount = 0;
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace platform
