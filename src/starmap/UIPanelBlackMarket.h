#pragma once
// The black market "PanelBlackMarket" of the star map: cards, techs and two random slots for money.
#include "ui/UIPanelBase.h"

class UIPanelBlackMarket : public UIPanelBase<UIPanelBlackMarket> {};
