#pragma once
#include "data/IntContainer.h"

class Speed : public IntContainer {
public:
    int MinValue() const override { return 0; }
};
