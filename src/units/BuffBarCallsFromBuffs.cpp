// The icons come with the unit bars; until then a buff's changes leave the bar as it is.
#include "units/BuffBar.h"

void BuffBar::AddNewBuff(Buff*) {}
void BuffBar::AddBuffStacks(Buff*) {}
void BuffBar::RemoveBuffStack(Buff*) {}
void BuffBar::RemoveBuffIcon(Buff*) {}
