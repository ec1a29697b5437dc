#pragma once
// The star map's overlord box, a type of its own beside the battle's.
#include "starmap/UIGlobalSkill.h"

class UIGlobalSkillInStrategy : public UIGlobalSkill {};
