#pragma once
// The base of the acting and grading tasks of a computer side's tree.
#include "ai/AITask.h"

class AIActionBase : public AITask<platform::bt::Action> {};
