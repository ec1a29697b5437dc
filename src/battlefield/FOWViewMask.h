#pragma once
// A mesh that outlines the hex area of radius 2 around its object, redrawn when the left mouse
// button goes down.
#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace platform

class FOWViewMask : public platform::Component {
public:
    platform::MeshFilter* m_meshFilter = nullptr;
    platform::MeshRenderer* m_meshRenderer = nullptr;

    static constexpr float Sqrt3 = 0.2885f;
    static constexpr float Scale = 3;
    static const std::vector<platform::Vector3> CornersOffsetClockwise;
    // Which corners of a border hex belong to the outline: key 2 * side, plus 1 past its first hex.
    static const std::map<int, std::vector<int>> PosVerDict;

    // The outline's vertices around the centre, clockwise from direction 0.
    static std::vector<platform::Vector3> GetBorderVertices(int radius);
    // A fan from the centre over the border, closed by a degenerate last triangle.
    static void BuildMesh(platform::Mesh& mesh, int radius);
    void Draw(int radius);

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrameCalls() const override { return true; }
};
