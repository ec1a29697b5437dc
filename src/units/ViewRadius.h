#pragma once
#include "data/IntContainer.h"

class ViewRadius : public IntContainer {
public:
    int MinValue() const override { return 0; }
};
