#pragma once
// Blinks a label between two colours, back and forth without end; Play resumes where it paused.
#include "ui/AutoBlinkColor.h"

class AutoBlinkTextColor : public AutoBlinkColor<platform::Label, false> {};
