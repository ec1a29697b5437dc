/*
 * Copies its public fields into the base overlay's before each base call, so a changed field
 * counts from the next call.
 */
#include "battlefield/FOWMap.h"

void FOWMap::Sync() {
    material = MapMat;
    maskTexture = MaskTexture;
    factor = Factor;
}

void FOWMap::Update() {
    Sync();
    MaskOverlay::Update();
}

void FOWMap::OnRenderImage(const platform::RenderTexture& source, platform::RenderTexture& destination) {
    Sync();
    MaskOverlay::OnRenderImage(source, destination);
}
