#include "presentation/AudioManager.h"

void AudioManager::LateUpdate() {
    SoundsPlayedInFrame.clear();
}
