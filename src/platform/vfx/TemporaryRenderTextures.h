#pragma once
// Short-lived render textures for image effects: taken for a pass and given back at its end.
// A given-back texture is reused by the next request of the same size, depth and format.
#include "platform/engine/RenderTexture.h"

namespace platform::TemporaryRenderTextures {

RenderTexture* Get(int width, int height, int depthBits = 0,
                   RenderTextureFormat format = RenderTextureFormat::Default);
// The source's size shifted right by downSample bits (a negative count counts as 0, each side
// keeps at least one pixel), without depth, in the source's format.
RenderTexture* GetDownSampled(const RenderTexture& source, int downSample);
// Null and textures not taken here are ignored, so a pass may release what it never got.
void Release(RenderTexture* texture);
// Textures taken and not yet given back.
int LiveCount();

}  // namespace platform::TemporaryRenderTextures
