#pragma once
// The battle tables: hex cells, battlefields, turn phases, side states, sides, the
// bandwidth bar, stage objectives, stage map packs and computer opponent profiles.
// Columns in data/columns/BattleColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/BattleColumns.def"
#include "data/columns/DeclareColumns.inc"

// Look and rules of a kind of hex cell.
class ItemConfigHexCell : public ItemConfigHexCellColumns {};
class ConfigHexCell : public ConfigBase<ItemConfigHexCell> {};

// A battlefield layout: cells, pylons, baselines, preset units and world enhancements.
class ItemConfigBattleField : public ItemConfigBattleFieldColumns {};
class ConfigBattleField : public ConfigBase<ItemConfigBattleField> {};

// One phase of a turn and what entering it does.
class ItemConfigTurnPhase : public ItemConfigTurnPhaseColumns {};
class ConfigTurnPhase : public ConfigBase<ItemConfigTurnPhase> {};

// An input state of the human side: what the player may do in it.
class ItemConfigPlayerState : public ItemConfigPlayerStateColumns {};
class ConfigPlayerState : public ConfigBase<ItemConfigPlayerState> {};

// A side of a battle: its turn phases, sounds and starting limits.
class ItemConfigPlayer : public ItemConfigPlayerColumns {};
class ConfigPlayer : public ConfigBase<ItemConfigPlayer> {};

// The look of the bandwidth bar.
class ItemConfigBandwidth : public ItemConfigBandwidthColumns {};
class ConfigBandwidth : public ConfigBase<ItemConfigBandwidth> {};

// An objective of a stage and what completing it gives.
class ItemConfigStageObjective : public ItemConfigStageObjectiveColumns {};
class ConfigStageObjective : public ConfigBase<ItemConfigStageObjective> {};

// The maps, objectives and dialogs a stage draws from.
class ItemConfigStageMapPack : public ItemConfigStageMapPackColumns {};
class ConfigStageMapPack : public ConfigBase<ItemConfigStageMapPack> {};

// A profile of the computer opponent: its tree and its grading weights.
class ItemConfigAI : public ItemConfigAIColumns {};
class ConfigAI : public ConfigBase<ItemConfigAI> {};
