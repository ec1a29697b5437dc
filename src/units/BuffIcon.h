#pragma once
// The pooled icon of one buff on a unit's buff bar; only what its description box reads is here.
#include <memory>

#include "platform/engine/Component.h"

class ItemConfigBuff;

class BuffIcon : public platform::Component {
public:
    // The buff row shown, whose name and description the box translates with this icon.
    std::shared_ptr<ItemConfigBuff> ConfigLine;
};
