#pragma once
// A radar chart: spokes from the centre to each corner, concentric polygon rings, a title outside
// each corner, and a filled polygon with an outline whose corners lie at given fractions of the
// radius.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

class UIPolygonDrawer;
namespace platform {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class UIRadarMap : public BaseUI {
public:
    platform::RectTransform* StraightLineContent = nullptr;
    platform::RectTransform* CircleLineContent = nullptr;
    platform::RectTransform* TextContent = nullptr;
    UIPolygonDrawer* Fill = nullptr;
    UIPolygonDrawer* Border = nullptr;
    platform::Image* StraightLine = nullptr;
    UIPolygonDrawer* CircleLine = nullptr;
    platform::Label* TitleText = nullptr;

    void Init(int cornerCount, int circleLineCount, const std::vector<std::string>& titleTextList,
              const std::vector<float>& progressList);
    void RefreshStraightLine(int corners, platform::Color lineColor);
    void RefreshCircleLine(int count, int corners, platform::Color lineColor);
    void RefreshTitle(const std::vector<std::string>& textList, int corners, platform::Color titleColor);
    void RefreshProgress(const std::vector<float>& progressList, int corners, platform::Color fillColor,
                         platform::Color borderColor);

    // The chart's widgets with one template under each container.
    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;

private:
    // A new copy of a template under its container; the templates are built in code, so a copy is
    // made the same way and takes the template's size and colour.
    platform::GameObject* CopyOf(platform::Component* templ, platform::RectTransform* container);
    float Width() const;
};
