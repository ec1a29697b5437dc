/*
 * Keeps a growing list of render textures and lends them out by exact size, depth and format. Get
 * marks a free match as taken or adds a new slot, and Release clears the mark without freeing the
 * texture, so the list shrinks only when the engine's reset hook empties it. Callers hold plain
 * pointers and must not use one after such a reset.
 */
#include "platform/vfx/TemporaryRenderTextures.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/text/Format.h"

namespace platform::TemporaryRenderTextures {

namespace {
struct Slot {
    // Held by pointer, so the address handed to a caller stays good when the vector grows and
    // moves its slots.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    // A static initialiser runs once, so the hook is added on the first call and not again.
    static const bool hooked = (Engine::Get().AddResetHook([] { slots.clear(); }), true);
    (void)hooked;
    return slots;
}

bool Fits(const RenderTexture& t, int width, int height, int depthBits, RenderTextureFormat format) {
    return t.width() == width && t.height() == height && t.depth() == depthBits && t.format() == format;
}
}  // namespace

RenderTexture* Get(int width, int height, int depthBits, RenderTextureFormat format) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& slots = Slots();
    for (Slot& slot : slots)
        if (!slot.inUse && Fits(*slot.texture, width, height, depthBits, format)) {
            slot.inUse = true;
            return slot.texture.get();
        }
    // The count before the push is the new slot's index: the first texture at 256 by 128 is named
    // "TempBuffer 0 256x128".
    auto name = fmt::format("TempBuffer {} {}x{}", slots.size(), width, height);
    slots.push_back(
        {std::make_unique<RenderTexture>(width, height, depthBits, format, std::move(name)), true});
    return slots.back().texture.get();
}

RenderTexture* GetDownSampled(const RenderTexture& source, int downSample) {
    // Shifting by a negative count or by the width of an int is undefined.
    int shift = std::clamp(downSample, 0, 30);
    // A side shifted down to 0 is raised to 1 by Get: 1920 x 1080 by 2 gives 480 x 270, by 11 it
    // gives 1 x 1.
    return Get(source.width() >> shift, source.height() >> shift, 0, source.format());
}

void Release(RenderTexture* texture) {
    if (!texture) return;
    for (Slot& slot : Slots())
        if (slot.texture.get() == texture) slot.inUse = false;
}

int LiveCount() {
    auto& slots = Slots();
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.inUse; }));
}

}  // namespace platform::TemporaryRenderTextures
