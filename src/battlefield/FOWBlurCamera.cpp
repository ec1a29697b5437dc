/*
 * Copies the source into one of two downsampled temporary textures, blurs it back and forth
 * between them, and writes the result to the destination.
 */
#include "battlefield/FOWBlurCamera.h"

#include "platform/vfx/Graphics.h"
#include "platform/vfx/TemporaryRenderTextures.h"

void FOWBlurCamera::OnRenderImage(const platform::RenderTexture& source, platform::RenderTexture& destination) {
    if (!BlurMat) return platform::Graphics::Blit(&source, &destination);
    namespace rt = platform::TemporaryRenderTextures;
    platform::RenderTexture* first = rt::GetDownSampled(source, downSample);
    platform::RenderTexture* second = rt::GetDownSampled(source, downSample);
    platform::Graphics::Blit(&source, first);
    // One vertical and one horizontal pass per iteration.
    for (int i = 0; i < iteration; ++i) {
        BlurMat->SetVector("_offsets", {0, BlurRadius, 0, 0});
        platform::Graphics::Blit(first, second, BlurMat.get());
        BlurMat->SetVector("_offsets", {BlurRadius, 0, 0, 0});
        platform::Graphics::Blit(second, first, BlurMat.get());
    }
    // Each iteration ends with its result in first, so first is the one to copy out, even after
    // zero iterations.
    platform::Graphics::Blit(first, &destination);
    rt::Release(first);
    rt::Release(second);
}
