#pragma once
// Simple solid shapes built in code, lying on the ground plane (x, z) with y up: the looks of cells,
// units, highlights and shots are made of these.
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"

namespace platform {

class GameObject;
class MeshRenderer;

namespace MeshShapes {

// The corners of a regular polygon around the origin in (x, z), the first at `startDegrees` from +z
// turning towards +x.
std::vector<Vector2> RegularPolygon(int sides, float radius, float startDegrees = 0);
// A flat polygon at height y, fanned from its centroid, so any star-shaped outline works.
std::shared_ptr<Mesh> Flat(const std::vector<Vector2>& outline, float y, Color color);
// A flat band between two outlines of the same corner count (an outer and an inner rim).
std::shared_ptr<Mesh> Ring(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, float y,
                           Color color);
// A flat band around the origin whose texture runs `repeats` times round it (u along the band,
// v from the inner rim, 0, to the outer, 1).
std::shared_ptr<Mesh> TexturedRing(float outer, float inner, int segments, float repeats);
// A solid from `bottom` to `top`: the top face in `topColor`, the walls in `sideColor`.
std::shared_ptr<Mesh> Prism(const std::vector<Vector2>& outline, float bottom, float top, Color topColor,
                            Color sideColor);
// Several shapes as one mesh.
std::shared_ptr<Mesh> Merge(const std::vector<std::shared_ptr<Mesh>>& parts);

// A child object drawing the mesh with its own material of the colour (white keeps vertex colours).
MeshRenderer* AddMeshChild(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                           Color color = Color::white(), int renderQueue = 2000);

// The root of an effect drawn by meshes: a particle system that emits nothing, so pools play, stop
// and return it like any particle effect; a one-shot one lasts `seconds`.
void AddEffectRoot(GameObject& go, float seconds, bool loop);

}  // namespace MeshShapes
}  // namespace platform
