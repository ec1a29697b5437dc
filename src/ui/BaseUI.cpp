/*
 * Both factors are read on each call: 2 times 0.5 gives 1.
 */
#include "ui/BaseUI.h"

#include "core/TimeUtil.h"

float BaseUI::TimeScale() const {
    return TimeUtil::TimeScale() * BaseUITimeScale;
}
