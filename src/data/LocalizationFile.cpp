/*
 * Registers the map type for reflection with a creator that yields null whatever cell it is given.
 */
#include "data/LocalizationFile.h"

#include "core/FieldRegistry.h"

void LocalizationFile::Reflect(ClassBuilder<LocalizationFile>& r) {
    REFLECT_FIELDS(r, Dict);
    r.Create(&LocalizationFile::__Create);
}
REGISTER_REFLECTED(LocalizationFile);

std::shared_ptr<LocalizationFile> LocalizationFile::__Create(const JsonStruct&) {
    return nullptr;
}
