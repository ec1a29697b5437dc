#pragma once
// The stage objectives of the battle interface ("PanelBattleInfo/ObjectiveInfo"); the battle flow
// fills it.
#include "platform/engine/Component.h"

class UIStageObjectives : public platform::Component {};
