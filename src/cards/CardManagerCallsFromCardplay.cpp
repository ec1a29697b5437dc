// The card-cost panel moves the cost asks for; the cards stay in the hand until they are paid, and
// the flights come with the panel's places.
#include "cards/CardManager.h"

void CardManager::MoveCardInHandToPanelCardCost(Player*, Card*) {}

void CardManager::MoveCardBackToHand(Player*, Card*, float) {}
