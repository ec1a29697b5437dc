#pragma once
// The main scene's root component: hosts the timers that end with the main scene and holds scene
// resources such as the grey interface material.
#include <string>

#include "core/SingletonMono.h"

class MainScene : public SingletonMono<MainScene> {
public:
    // Material name of greyed interface images.
    std::string UIGrayMat = "UIGray";
};
