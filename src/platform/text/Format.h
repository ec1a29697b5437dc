#pragma once
// Text formatting for game code: locale-independent, so numbers print the same on every machine.
// Game code includes this header rather than the formatting library itself.
#include <fmt/format.h>
