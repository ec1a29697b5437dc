#pragma once
// The description box opened beside something the pointer rests on: icon, name, description, a
// preview of a referred card with its keyword explanations, and optionally a radar chart. It is
// placed clamped inside the screen on the frame after it opens, fades in and slides in once, or
// follows the mouse.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class UIRadarMap;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class UIPopDescBox : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::RectTransform* CardContainer = nullptr;
    platform::Label* CardKeywords = nullptr;
    UIRadarMap* RadarMap = nullptr;
    platform::CanvasGroup* Canvas = nullptr;
    platform::TweenHandle FadeTweener;
    platform::TweenHandle SlideTweener;
    platform::Vector3 Offset;
    bool IsBindToMouse = false;

    // `icon` is a sprite path (empty for none); a colour of all zeros means white.
    virtual void SetMessage(platform::Vector3 pos, platform::Vector3 offset, const std::string& icon,
                            const std::string& name, const std::string& desc, const std::string& cardID,
                            platform::Color color);
    virtual void SetMessageWithRadarMap(platform::Vector3 pos, platform::Vector3 offset,
                                        const std::string& icon, const std::string& name,
                                        const std::string& desc, int cornerCount, int circleLineCount,
                                        const std::vector<std::string>& titleTextList,
                                        const std::vector<float>& progressList, const std::string& cardID);
    virtual void Refresh(platform::Vector3 pos, platform::Vector3 offset);
    virtual void RefreshToMousePosition(bool isOut);
    virtual void RefreshPosition(platform::Vector3 pos, platform::Vector3 offset, bool isOut,
                                 std::function<void()> finishCall);

    void AddCard(const std::string& cardID);
    void ClearCard();
    void OnHide() { ClearCard(); }
    void ShowRadarMap(int cornerCount, int circleLineCount, const std::vector<std::string>& titleTextList,
                      const std::vector<float>& progressList);
    void HideRadarMap();
    void SetOffset(platform::Vector3 offset) { Offset = offset; }
    void BindToMouse(bool isBind);
    void ClearAnim();

    void OnSpawned() override;
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
    void Update() override;

private:
    void SlideIn();
};
