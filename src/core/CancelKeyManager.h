#pragma once
// The stack of cancel actions run by the cancel key.
#include "core/Singleton.h"

class CancelKeyManager : public Singleton<CancelKeyManager> {
public:
    void LateUpdate();

private:
    friend class Singleton<CancelKeyManager>;
    CancelKeyManager() = default;
};
