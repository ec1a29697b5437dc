#pragma once
// A curved ray from a weapon to its target, driven by a laser row.
#include "presentation/Beam.h"

class RayRenderer : public Beam {};
