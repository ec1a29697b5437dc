#pragma once
// The pooled card object that shows a card instance.
#include "core/BaseGO.h"

class Card : public BaseGO<Card> {};
