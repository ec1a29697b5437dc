#pragma once
// One line of a profession's ability list: the ability's name and what it does.
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class Label;
}

class UIItemProfessionAbilityDesc : public BaseUI {
public:
    static constexpr const char* PrefabName = "UIItemProfessionAbilityDesc";

    platform::Label* Desc = nullptr;

    static void RegisterTemplate();
    void Init(const std::string& name, const std::string& desc);
};
