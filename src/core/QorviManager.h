#pragma once
// The store platform SDK glue.
#include "core/Singleton.h"

class QorviManager : public Singleton<QorviManager> {
public:
    // Lets go of the SDK before the process ends.
    void ReleaseSDK();

private:
    friend class Singleton<QorviManager>;
    QorviManager() = default;
};
