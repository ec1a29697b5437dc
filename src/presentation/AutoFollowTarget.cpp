/*
 * SetTarget stores the options and follows once straight away, so the effect need not wait for its
 * next Update; after that Update repeats the same step. The target is held weakly, and the plain
 * pointer to its unit is read only after that target resolves.
 */
#include "presentation/AutoFollowTarget.h"

#include "effects/Selector.h"
#include "platform/engine/Transform.h"
#include "units/Unit.h"

using platform::Quaternion;

void AutoFollowTarget::SetTarget(platform::GameObject* target, bool isKeepRotation, bool isKeepScale,
                                 bool isSyncWithPlayerCastAxis, platform::Vector3 fixedRotation) {
    IsKeepRotation = isKeepRotation;
    IsKeepScale = isKeepScale;
    IsSyncWithPlayerCastAxis = isSyncWithPlayerCastAxis;
    FixedRotation = fixedRotation;
    Target = platform::Weak<platform::GameObject>(target);
    IsActive = target != nullptr;
    PossibleUnit = target ? target->GetComponent<Unit>() : nullptr;
    Follow();
}

void AutoFollowTarget::Follow() {
    platform::GameObject* target = Target.Get();
    if (!target) return;
    // The offset goes with the target, so a later SetTarget starts from zero until SetOffset is
    // called again.
    if (!target->activeInHierarchy()) {
        Target = {};
        PossibleUnit = nullptr;
        Offset = {};
        return;
    }
    platform::Transform* self = transform();
    platform::Transform* followed = target->transform();
    if (IsActive) self->SetPosition(followed->position() + Offset);
    Quaternion fixed = Quaternion::Euler(FixedRotation);
    // Keeping the target's rotation wins over the cast axis, and a unit without an owner gets the
    // fixed rotation.
    if (IsKeepRotation)
        self->SetRotation(followed->rotation());
    else if (IsSyncWithPlayerCastAxis && PossibleUnit)
        self->SetRotation(PossibleUnit->Owner ? Selector::GetPlayerAxisRotation(PossibleUnit->Owner) : fixed);
    else
        self->SetRotation(fixed);
    if (IsKeepScale) self->SetLocalScale(followed->localScale());
}
