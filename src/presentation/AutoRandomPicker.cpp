/*
 * Rolls once per direct child, so anything from none to all of them may show.
 */
#include "presentation/AutoRandomPicker.h"

#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void AutoRandomPicker::Start() {
    platform::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(Util::Probability(Chance));
}
