#pragma once
// Player-typed text (role name and title, card search) passed through the platform's word filter.
#include <string>

#include "core/Singleton.h"

class DirtyWordManager : public Singleton<DirtyWordManager> {
public:
    std::string FilterDirtyWords(const std::string& msg) const;

private:
    friend class Singleton<DirtyWordManager>;
    DirtyWordManager() = default;
};
