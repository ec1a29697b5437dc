#pragma once
// The foundation set and the battle, card, unit and presentation headers most game tests include.
#include "support/precompiled/foundation.h"

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "units/Unit.h"
