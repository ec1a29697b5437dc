/*
 * Writes a fixed version text into its label when the component starts.
 */
#include "frontend/UIGameVersion.h"

#include "platform/widgets/Label.h"

void UIGameVersion::Start() {
    if (Text) Text->SetText("1.0");
}
