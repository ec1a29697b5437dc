#pragma once
// The platform set and the tables, texts and saves most foundation and game sources include.
#include "platform.h"

#include "core/CommonValue.h"
#include "core/FieldRegistry.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"
