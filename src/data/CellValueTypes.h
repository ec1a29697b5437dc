#pragma once
// The small composite cell types of the data core in one include.
#include "data/CustomPos.h"
#include "data/HDRColor.h"
#include "data/QuestionSet.h"
#include "data/RandomFloat.h"
#include "data/RandomInt.h"
#include "data/StringFloatPair.h"
#include "data/StringIntPair.h"
#include "data/StringRandomIntPair.h"
#include "data/StringStringArray.h"
#include "data/StringStringIntPairArray.h"
#include "data/TernaryBool.h"
