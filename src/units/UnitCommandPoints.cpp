#include "units/Unit.h"

void Unit::AddCommandPoint(const std::string&, int, std::function<void()> callback) {
    if (callback) callback();
}
void Unit::ClearCommandPoint() {}
int Unit::GetMovePointCount() const {
    return 0;
}
int Unit::GetAttackPointCount() const {
    return 0;
}
int Unit::GetMoveDistance() const {
    return 0;
}
