#pragma once
// A railgun streak from a weapon to its target.
#include "presentation/Beam.h"

class Railgun : public Beam {};
