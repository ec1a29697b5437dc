#pragma once
// A choice of a conversation line: a choice row or a plain text, reported with its index.
#include <string>

#include "ui/UIItemEventSelect.h"

class UIItemCommunicationSelect : public UIItemEventSelect {
public:
    int Index = 0;
    void InitWithTextOnly(const std::string& text);
    void OnClick() override;
};
