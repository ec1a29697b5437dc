#pragma once
// Whether a widget shows on screen: active, under an enabled canvas, in no hidden view, under canvas
// groups with some alpha, and drawn by its own graphic when it has one.
namespace platform {

class GameObject;

bool IsShown(const GameObject* go);

}  // namespace platform
