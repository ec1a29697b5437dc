/*
 * Hands the sound id to the audio manager unchecked on a click.
 */
#include "presentation/AutoPlaySFXWhenPointerClick.h"

#include "presentation/AudioManager.h"

void AutoPlaySFXWhenPointerClick::OnPointerClick(platform::PointerEventData&) {
    AudioManager::Instance().PlaySound2D(SFX);
}
