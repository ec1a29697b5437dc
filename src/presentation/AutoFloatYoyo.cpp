/*
 * Sets the object at the Min point, then leaves the movement to one endless tween.
 */
#include "presentation/AutoFloatYoyo.h"

#include "platform/tween/Tween.h"

platform::Vector3 AutoFloatYoyo::Point(float along) const {
    platform::Vector3 p = Axis * along;
    return RelativeSpace == platform::Space::Self ? transform()->localRotation() * p : p;
}

void AutoFloatYoyo::Start() {
    platform::Transform* t = transform();
    t->SetLocalPosition(Point(Min));
    // A Period of 2 gives 1 second out and 1 second back.
    platform::Tween::LocalMove(t, Point(Max), Period * 0.5f).SetEase(Ease).SetLoops(-1, platform::LoopType::Yoyo);
}
