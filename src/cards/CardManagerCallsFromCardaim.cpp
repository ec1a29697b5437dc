// What the hand-card keys ask of the card moves before the pile widgets are built: no draw pile.
#include "cards/CardManager.h"

DrawPile* CardManager::GetDrawPileByIndex(int) { return nullptr; }
