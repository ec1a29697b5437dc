#pragma once
// A pooled picture that pointer ray casts pass through; it comes back to the pool unscaled,
// unturned and white.
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UINonRaycastTargetImage : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    void OnDespawned() override;
    static void BuildTemplate(platform::GameObject& go);
};
