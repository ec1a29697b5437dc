#include "data/tables/SmallTables.h"

#include "data/ImagePath.h"
#include "data/StringStringArray.h"
#include "effects/BuffAndStacks.h"
#include "presentation/SFXPlayer.h"

#define COLUMN_LIST "data/columns/SmallTableColumns.def"
#include "data/columns/ReflectColumns.inc"
