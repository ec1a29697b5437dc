/*
 * Passes URL, as it stands at the press, to the platform.
 */
#include "core/OpenURLButton.h"

#include "platform/engine/Application.h"

void OpenURLButton::OnPress() {
    platform::Application::OpenURL(URL);
}
