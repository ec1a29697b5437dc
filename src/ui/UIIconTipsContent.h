#pragma once
// The container of the item icon tips that effects and the item manager put up.
#include <string>

#include "core/SingletonMono.h"

class UIItemIconTips;

class UIIconTipsContent : public SingletonMono<UIIconTipsContent> {
public:
    UIItemIconTips* ShowTips(const std::string& id);
    void ClearTips();

protected:
    bool WantsFrameCalls() const override { return false; }
};
