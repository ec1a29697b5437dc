/*
 * Overwrites the local position of each direct child, so a new layout does not build on the old.
 */
#include "presentation/AutoScatterChildren.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

void AutoScatterChildren::OnEnable() {
    for (platform::Transform* child : transform()->children())
        child->SetLocalPosition(platform::Random::onUnitSphere() * platform::Random::Range(MinRadius, MaxRadius) + Offset);
}
