#pragma once
// What the interface knows of a picture named by its image path: its size in pixels and the borders
// of a nine-sliced image. A backend installs a loader that reads the files; tests register entries.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace platform {

struct SpriteInfo {
    Vector2 size;    // pixels
    Vector4 border;  // left, bottom, right, top, in pixels (sliced images)
    float pixelsPerUnit = 100;
};

class SpriteCatalog {
public:
    using Loader = std::function<std::optional<SpriteInfo>(std::string_view path)>;

    // Registered entries win over the loader; the world reset drops them.
    static void Register(std::string path, SpriteInfo info);
    static void SetLoader(Loader loader);
    // Nothing for an empty path or an unknown picture.
    static std::optional<SpriteInfo> Find(std::string_view path);
    static void Reset();
};

}  // namespace platform
