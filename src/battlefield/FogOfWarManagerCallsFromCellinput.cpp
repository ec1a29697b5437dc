// What the cell input asks of the fog of war before its mine reveal comes.
#include "battlefield/FogOfWarManager.h"

void FogOfWarManager::RevealMineCell(HexCell*, std::function<void()> finishCall) {
    if (finishCall) finishCall();
}
