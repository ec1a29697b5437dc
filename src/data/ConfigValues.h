#pragma once
// The config value types in one include: MyInt, MyFloat, MyBool, MyString, their derived kinds, and
// the untyped cell of the constants table.
#include "data/ItemConfigVal.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyOpeBool.h"
#include "data/MyOpeFloat.h"
#include "data/MyOpeInt.h"
#include "data/MyOpeString.h"
#include "data/MyString.h"
