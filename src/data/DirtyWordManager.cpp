/*
 * Passes the text to PlatformManager and returns what it gives back.
 */
#include "data/DirtyWordManager.h"

#include "core/PlatformManager.h"

std::string DirtyWordManager::FilterDirtyWords(const std::string& msg) const {
    return PlatformManager::Instance().FilterDirtyWords(msg);
}
