#pragma once
// A lightning bolt from a weapon to its target, driven by a laser row.
#include "presentation/Beam.h"

class Lightning : public Beam {};
