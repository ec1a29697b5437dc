/*
 * Each enable sets the first scale before tweening; disabling kills the tween so none runs on.
 */
#include "presentation/AutoScaler.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

void AutoScaler::OnEnable() {
    platform::Transform* t = transform();
    t->SetLocalScale(FromScale);
    platform::Tween::Scale(t, ToScale, Time).SetEase(EaseType);
}

void AutoScaler::OnDisable() {
    platform::Tween::Kill(transform());
}
