#pragma once
// The quality-dependent screen effects of the main scene: post-processing on cameras, the
// fog-of-war blur and the star fields of the nebulae. Their drawing belongs to the renderer; the
// settings here are what the options change.
#include "battlefield/FOWBlurCamera.h"
#include "platform/engine/Component.h"

// A camera's post-processing: quality preset and bloom.
class PostEffectCamera : public platform::Component {
public:
    enum class EQualityPreset { BestPerformance, BestQuality };
    EQualityPreset QualityPreset = EQualityPreset::BestQuality;
    bool IsBloomOn = true;
};


// A nebula's star field; changing the star count takes a mesh rebuild.
class StarFieldNebula : public platform::Component {
public:
    int StarCount = 100;
    int RebuildCount = 0;
    void RebuildMeshes() { ++RebuildCount; }
};
