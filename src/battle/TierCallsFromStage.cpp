// The battle tier's synchronisation as the stage's end calls it, until the tier lands: it stays.
#include "data/records/DynamicBattleTier.h"

void DynamicBattleTier::Sync(int, int, int) {}
