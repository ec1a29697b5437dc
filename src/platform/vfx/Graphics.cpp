/*
 * Blit draws nothing here; it appends a record to one shared list, which Blits exposes and frame
 * and reset hooks empty.
 */
#include "platform/vfx/Graphics.h"

#include "platform/engine/Engine.h"

namespace platform::Graphics {

namespace {
// The hooks are registered once, on first use, by initialising a static.
std::vector<BlitRecord>& Record() {
    static std::vector<BlitRecord> record;
    static const bool hooked = [] {
        // A frame's copies are kept until the next frame begins, never longer.
        Engine::Get().AddFrameHook(FramePhase::BeforeUpdate, [] { record.clear(); });
        Engine::Get().AddResetHook([] { record.clear(); });
        return true;
    }();
    (void)hooked;
    return record;
}

std::string NameOf(const RenderTexture* t) {
    return t ? t->name() : std::string("Screen");
}
}  // namespace

void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material, int pass) {
    // Names are copied as strings, so they stay readable even if a texture is gone before the
    // record is cleared.
    BlitRecord blit{source, destination, NameOf(source), NameOf(destination), std::nullopt, pass};
    if (material) blit.material = *material;
    Record().push_back(std::move(blit));
}

const std::vector<BlitRecord>& Blits() {
    return Record();
}

}  // namespace platform::Graphics
