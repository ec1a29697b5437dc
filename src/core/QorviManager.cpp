#include "core/QorviManager.h"

void QorviManager::ReleaseSDK() {}
