#pragma once
// A selector that runs every child, whatever each returned, and succeeds when one of them did.
#include "platform/bt/Task.h"

class MySelector : public platform::bt::Composite {
public:
    int currentChildIndex = 0;
    bool isOneOfChildrenSuccess = false;

    int CurrentChildIndex() const override { return currentChildIndex; }
    bool CanExecute() const override { return currentChildIndex < static_cast<int>(Children.size()); }
    void OnChildExecuted(platform::bt::TaskStatus status) override;
    void OnConditionalAbort(int childIndex) override { currentChildIndex = childIndex; }
    void OnEnd() override;
    platform::bt::TaskStatus OverrideStatus(platform::bt::TaskStatus) const override;
};
