/*
 * Swaps Success and Failure in a parent's final result; Running and Inactive pass unchanged.
 */
#include "platform/bt/Composites.h"

namespace platform::bt {

TaskStatus Inverter::OverrideStatus(TaskStatus last) const {
    if (last == TaskStatus::Success) return TaskStatus::Failure;
    if (last == TaskStatus::Failure) return TaskStatus::Success;
    return last;
}

}  // namespace platform::bt
