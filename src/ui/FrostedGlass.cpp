#include "ui/FrostedGlass.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/SpriteCatalog.h"

namespace {
// A small picture stretched over the panel is what blurs it.
constexpr int kShrink = 32;
}  // namespace

FrostedGlass::FrostedGlass() = default;
FrostedGlass::~FrostedGlass() = default;

void FrostedGlass::Start() {
    // Kept from here on: a later change of resolution keeps the first size.
    mScreenx = platform::Screen::width();
    mScreeny = platform::Screen::height();
    RefreshBackground();
}

void FrostedGlass::OnEnable() {
    // The first enable comes before the start, while the size is still 0.
    RefreshBackground();
}

void FrostedGlass::RefreshBackground() {
    if (mScreenx <= 0) return;
    const int w = mScreenx / kShrink, h = mScreeny / kShrink;
    auto* image = gameObject()->GetComponent<platform::Image>();
    platform::Camera* camera = UICamera.Get();
    if (!camera || !image || w <= 0 || h <= 0) return;
    platform::RenderTexture target(w, h, 0, platform::RenderTextureFormat::ARGB32, "FrostedGlass");
    camera->SetTargetTexture(&target);
    // What lies behind the glass, not the last picture on it.
    const bool wasShown = image->enabled();
    image->SetEnabled(false);
    camera->Render();
    image->SetEnabled(wasShown);
    auto background = std::make_unique<platform::Texture2D>(w, h, false);
    background->SetWrapMode(platform::TextureWrapMode::Clamp);
    background->ReadPixels(target);
    background->Apply();
    camera->SetTargetTexture(nullptr);
    platform::SpriteInfo info;
    info.size = {static_cast<float>(w), static_cast<float>(h)};
    platform::SpriteCatalog::Register(background->imagePath(), info);
    image->SetSprite(background->imagePath());
    m_background = std::move(background);
}
