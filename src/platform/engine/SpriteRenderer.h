#pragma once
// Draws one sprite: a picture from an image file, sized by its pixels per world unit, tinted and
// optionally mirrored. The quad lies in the object's local x-y plane around the sprite's pivot.
#include <optional>
#include <string>

#include "platform/engine/Renderer.h"

namespace platform {

struct Sprite {
    std::string imagePath;
    Vector2 size;  // in pixels
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left
    std::string name;
    // Size in world units before the object's scale.
    Vector2 worldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : Vector2{}; }
};

enum class SpriteDrawMode { Simple };

class SpriteRenderer : public Renderer {
public:
    const std::optional<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::optional<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }

    // The quad's corners in local space (bottom-left, top-right), after flipping about the pivot.
    Rect localRect() const;
    Bounds bounds() const override;

private:
    std::optional<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
};

}  // namespace platform
