#pragma once
// The quality-dependent screen effects of the main scene: post-processing on cameras, the
// fog-of-war blur and the star fields of the nebulae. Their drawing belongs to the renderer; the
// settings here are what the options change.
#include "platform/engine/Component.h"

// A camera's post-processing: quality preset and bloom.
class PostEffectCamera : public platform::Component {
public:
    enum class EQualityPreset { BestPerformance, BestQuality };
    EQualityPreset QualityPreset = EQualityPreset::BestQuality;
    bool IsBloomOn = true;
};

// The blur over the fog of war.
class FOWBlurCamera : public platform::Component {
public:
    float BlurRadius = 1.0f;
    int downSample = 2;
    int iteration = 4;
};

// A nebula's star field; changing the star count takes a mesh rebuild.
class StarFieldNebula : public platform::Component {
public:
    int StarCount = 100;
    int RebuildCount = 0;
    void RebuildMeshes() { ++RebuildCount; }
};
