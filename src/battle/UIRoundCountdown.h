#pragma once
// The round countdown of the battle interface ("PanelBattleInfo/Count/Countdown"); the battle flow
// fills it.
#include "platform/engine/Component.h"

class UIRoundCountdown : public platform::Component {};
