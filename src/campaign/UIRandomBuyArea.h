#pragma once
// A random slot of the black market that holds an offer; its offers come with the black market.
#include "ui/BaseUI.h"

class UIRandomBuyArea : public BaseUI {};
