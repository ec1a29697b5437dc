/*
 * Picks the sprite for the loaded language and puts it on the Image of the same object, at Start
 * and at each spawn that follows a despawn.
 */
#include "data/LocalizationImage.h"

#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "data/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"

void LocalizationImage::Start() {
    Apply();
}

void LocalizationImage::OnSpawned() {
    // A spawn with no despawn before it is left to Start, so the picture is not set twice.
    if (!IsDespawned) return;
    IsDespawned = false;
    Apply();
}

void LocalizationImage::Apply() {
    if (ImageList.empty()) {
        Logger::LogError("LocalizationImage on " + gameObject()->name() + " has no pictures");
        return;
    }
    const std::string& language = LocalizationManager::Instance().CurrentLanguage;
    const LocalImage* chosen = &ImageList.front();
    for (const LocalImage& entry : ImageList)
        if (entry.LangKey == language) {
            chosen = &entry;
            break;
        }
    auto* image = gameObject()->GetComponent<platform::Image>();
    if (!image) return;
    ExtendFunc::TrySetSprite(image, chosen->Sprite);
    if (IsSetNativeSize) image->SetNativeSize();
}
