#pragma once
// A picture of the atlas folder named by a table cell. One shared instance per path text; the file
// is read into a sprite on first use and kept for the rest of the process.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Reflected.h"
#include "data/WWWManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SpriteRenderer.h"

struct JsonStruct;

class ImagePath {
public:
    REFLECTED(ImagePath);
    ImagePath() = default;
    ImagePath(std::string relativePath, bool isFix, platform::Vector4 border)
        : RelativePath(std::move(relativePath)), IsFix(isFix), SpriteBorder(border) {}
    virtual ~ImagePath() = default;

    std::string RelativePath;        // under the atlas folder, with its extension
    bool IsFix = false;              // kept from the cell; it changes neither loading nor drawing
    platform::Vector4 SpriteBorder;  // left, bottom, right, top, for sliced drawing
    std::shared_ptr<Texture2D> Texture;

    // The sprite, read from the atlas folder in force now on first use; none when the file cannot
    // be read or is not a picture (reported once).
    const platform::Sprite* Sprite();

    // [path, fix flag, border (optional)] or a plain path; an empty cell gives none. A path seen
    // before gives its existing object, whatever flag and border the new cell carries.
    static std::shared_ptr<ImagePath> __Create(const JsonStruct& info);
    // The sprite of the image path already created for exactly that text; none when no cell named it.
    static const platform::Sprite* Get(const std::string& path);
    // All image paths made so far, by path text (never cleared).
    static std::map<std::string, std::shared_ptr<ImagePath>, std::less<>>& ImagePathDict();

private:
    std::optional<platform::Sprite> m_sprite;
    bool m_readFailed = false;
};

// A language code with a picture, set on object templates for the localized picture component.
struct LocalImage {
    std::string LangKey;
    std::optional<platform::Sprite> Sprite;
};
