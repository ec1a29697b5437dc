#pragma once
// A straight laser beam from a weapon to its target.
#include "presentation/Beam.h"

class Laser : public Beam {};
