#pragma once
// One entry of the chapter list: its row, whether it is locked or cleared, and what a click on it
// asks and starts.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigChapter;
namespace platform {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIItemChapter : public BaseUI {
public:
    platform::Button* Btn = nullptr;
    platform::Button* StartBtn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Title = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Label* Tips = nullptr;
    platform::Image* Clear = nullptr;
    platform::Image* Lock = nullptr;
    std::shared_ptr<ItemConfigChapter> ConfigLine;

    void Init(const std::string& id);
    bool IsLocked() const;
    bool IsCleared() const;
    void Refresh();
    // The chapter's galaxy through the main menu; a chapter without one starts nothing.
    void StartChapter();
    void OnClickBtn();
    void OnClickStartBtn();

    // The pool object "UIItemChapter".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override {}

private:
    void StartGuideChapter();
    void AskSkipOrPlayGuide();
};
