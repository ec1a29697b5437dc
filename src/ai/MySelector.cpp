/*
 * Advances past each finished child and remembers any success until OnEnd resets both for the next
 * run.
 */
#include "ai/MySelector.h"

void MySelector::OnChildExecuted(platform::bt::TaskStatus status) {
    ++currentChildIndex;
    if (status == platform::bt::TaskStatus::Success) isOneOfChildrenSuccess = true;
}

void MySelector::OnEnd() {
    currentChildIndex = 0;
    isOneOfChildrenSuccess = false;
}

// Ignores the status passed in; without children the result is Failure.
platform::bt::TaskStatus MySelector::OverrideStatus(platform::bt::TaskStatus) const {
    return isOneOfChildrenSuccess ? platform::bt::TaskStatus::Success : platform::bt::TaskStatus::Failure;
}
