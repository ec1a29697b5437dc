#pragma once
// The counter badge of the battle interface ("PanelBattleInfo/Count/Counter"): pops in on its first
// show, then only its number changes; fades out and hides.
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UICounter : public BaseUI {
public:
    platform::Image* Frame = nullptr;
    platform::Label* Count = nullptr;
    int NowCount = 0;
    bool IsShow = false;

    static UICounter* Instance();
    void ShowCounter(int count);
    void AddCounter(int delta) { ShowCounter(NowCount + delta); }
    void SetCountText(int count);
    void FadeOut();
    void Hide();

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
};
