/*
 * Declares the widget pointers and config rows that one explanation box carries. Separate Init
 * methods take a keyword id or an attachment id, and the pointers stay null until something
 * assigns them, so test CG before using it.
 */
#pragma once
// One keyword (or attachment) explanation: icon, styled name and description.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class Card;
class ItemConfigAttachment;
class ItemConfigKeyword;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIKeywordBox : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::CanvasGroup* CG = nullptr;
    std::shared_ptr<ItemConfigKeyword> KeywordConfigLine;
    std::shared_ptr<ItemConfigAttachment> AttachConfigLine;

    void Init(const std::string& id, Card* bindCard);
    void InitForAttachment(const std::string& id, Card* bindCard);
    void Refresh();

    static void BuildTemplate(platform::GameObject& go);
};
