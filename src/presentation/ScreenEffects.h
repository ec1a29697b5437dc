#pragma once
// The quality-dependent screen effects of the main scene: post-processing on cameras, the
// fog-of-war blur and the star fields of the nebulae. Their drawing belongs to the renderer; the
// settings here are what the options change.
#include "battlefield/FOWBlurCamera.h"
#include "platform/engine/Component.h"
#include "platform/vfx/PostProcessing.h"

// The post-processing of one of the main scene's cameras.
class PostEffectCamera : public platform::PostProcessingCamera {};


// A nebula's star field; changing the star count takes a mesh rebuild.
class StarFieldNebula : public platform::Component {
public:
    int StarCount = 100;
    int RebuildCount = 0;
    void RebuildMeshes() { ++RebuildCount; }
};
