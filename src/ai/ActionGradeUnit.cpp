/*
 * Yields for a single frame and ends without giving an answer.
 */
#include "ai/ActionGradeUnit.h"

platform::Routine ActionGradeUnit::Co_Thinking() {
    co_await platform::NextFrame{};
}
