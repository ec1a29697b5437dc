#include "ai/AIBase.h"

void AIBase::Boot(Player* side, std::function<void(AIBase*)> finishCallback) {
    Owner = side;
    if (finishCallback) finishCallback(this);
}
