/*
 * Feeds the header's column list to ReflectColumns.inc too, with more cell headers included.
 */
#include "data/tables/SmallTables.h"

#include "data/ImagePath.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"

#define COLUMN_LIST "data/columns/SmallTableColumns.def"
#include "data/columns/ReflectColumns.inc"
