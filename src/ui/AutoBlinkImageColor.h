#pragma once
// Blinks an image between two colours, back and forth without end; Play restarts the blink.
#include "ui/AutoBlinkColor.h"

class AutoBlinkImageColor : public AutoBlinkColor<platform::Image, true> {};
