#pragma once
// The foundation set and the battle, card, unit and presentation headers most game sources include.
#include "foundation.h"

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/StageManager.h"
#include "battlefield/HexCell.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
