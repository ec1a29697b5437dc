/*
 * Ends the shared life token on destruction and numbers objects from 1.
 */
#include "platform/engine/Object.h"

namespace platform {
Object::~Object() { m_life->alive = false; }
int Object::NextInstanceId() {
    static int next = 1;
    return next++;
}
}  // namespace platform
