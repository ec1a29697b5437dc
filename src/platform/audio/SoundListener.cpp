/*
 * Hands its object to the middleware as listener whenever it is enabled.
 */
#include "platform/audio/SoundListener.h"

#include "platform/audio/Middleware.h"

namespace platform::audio {

void SoundListener::OnEnable() {
    Middleware::Get().SetListener(gameObject());
}

}  // namespace platform::audio
