#pragma once
// The text, sound and settings lookups the menu screens share.
#include <memory>
#include <string>

#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"

namespace frontend_text {

// The translated text of a key.
inline std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

// A translated cell's text; empty for an empty cell.
inline std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}

inline void PlaySound(const std::shared_ptr<SFXPlayer>& sound) {
    if (sound) sound->Play(nullptr);
}

inline std::shared_ptr<ItemConfigGlobalSetting> Settings() {
    return ConfigGlobalSetting::GetConfig();
}

}  // namespace frontend_text
