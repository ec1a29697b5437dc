// What the side commands ask of the effects before the attachments' presentation gives it.
#include "presentation/VFXManager.h"

void VFXManager::PlayAddAttachmentVFX(Player*, const std::string&, int) {}
