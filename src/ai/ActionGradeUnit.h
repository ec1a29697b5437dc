#pragma once
// The unit counterpart of the hand grading; it grades nothing and stays running until its tree
// stops it.
#include "ai/AIActionBase.h"

class ActionGradeUnit : public AIActionBase {
public:
    static constexpr const char* UnitGrade = "__UnitGrade";
    platform::Routine Co_Thinking() override;
};
