#pragma once
// The base of the condition tasks of a computer side's tree.
#include "ai/AITask.h"

class AIConditionalBase : public AITask<platform::bt::Conditional> {};
