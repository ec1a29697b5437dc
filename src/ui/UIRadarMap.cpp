/*
 * Fills a radar chart with widgets copied from templates. BuildTemplate lays out one container per
 * layer; Awake finds the containers by name and takes the templates out of them; Init then passes
 * counts, texts and values to the four Refresh steps. Spokes, rings and titles share one scheme:
 * copies are added until there are enough and surplus ones are switched off but kept, so a later
 * Init with other counts reuses them. The fill and its outline are single polygons redrawn in
 * place.
 */
#include "ui/UIRadarMap.h"

#include <cmath>

#include "core/Logger.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "data/EmojiText.h"
#include "ui/UIPieces.h"
#include "ui/UIPolygonDrawer.h"

using platform::Color;
using platform::RectTransform;
using platform::Vector2;

namespace {
// Gives null for a missing container, an empty one, or a first child without a T. The Refresh
// method that needs the template then returns early, so only that layer stays undrawn.
template <class T>
T* FirstChildComponent(RectTransform* container) {
    if (!container || container->transform()->childCount() == 0) return nullptr;
    return container->transform()->GetChild(0)->gameObject()->GetComponent<T>();
}
}  // namespace

// The container names must match the ones Awake searches for, and each template must be its
// container's first child, because only child 0 is looked at.
void UIRadarMap::BuildTemplate(platform::GameObject& go) {
    platform::Transform* root = go.transform();
    RectTransform* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({200, 200});
    auto container = [&](const char* name) {
        RectTransform* c = UIPieces::Child(root, name, {200, 200});
        c->StretchToParent();
        return c;
    };
    RectTransform* lines = container("StraightLineContent");
    UIPieces::AddImage(lines->transform(), "StraightLine", {2, 100})->rectTransform();
    RectTransform* rings = container("CircleLineContent");
    UIPieces::Child(rings->transform(), "CircleLine")->gameObject()->AddComponent<UIPolygonDrawer>()->fill =
        false;
    RectTransform* fill = container("Fill");
    fill->gameObject()->AddComponent<UIPolygonDrawer>();
    RectTransform* border = container("Border");
    border->gameObject()->AddComponent<UIPolygonDrawer>()->fill = false;
    RectTransform* texts = container("TextContent");
    UIPieces::AddLabel(texts->transform(), "TitleText", 18);
    // Added last, so that the containers and templates exist by the time Awake searches for them.
    go.AddComponent<UIRadarMap>();
}

void UIRadarMap::Awake() {
    BaseUI::Awake();
    auto find = [this](const char* name) {
        platform::Transform* t = transform()->Find(name);
        return t ? RectTransform::Of(t) : nullptr;
    };
    StraightLineContent = find("StraightLineContent");
    CircleLineContent = find("CircleLineContent");
    TextContent = find("TextContent");
    if (auto* f = find("Fill")) Fill = f->gameObject()->GetComponent<UIPolygonDrawer>();
    if (auto* b = find("Border")) Border = b->gameObject()->GetComponent<UIPolygonDrawer>();
    // These lookups have to come before the loop below, which empties the containers.
    StraightLine = FirstChildComponent<platform::Image>(StraightLineContent);
    CircleLine = FirstChildComponent<UIPolygonDrawer>(CircleLineContent);
    TitleText = FirstChildComponent<platform::Label>(TextContent);
    // The templates leave their containers so that they are not counted among the copies.
    for (platform::Component* templ :
         {static_cast<platform::Component*>(StraightLine), static_cast<platform::Component*>(CircleLine),
          static_cast<platform::Component*>(TitleText)}) {
        if (!templ) continue;
        // The grandparent is the chart's own object, so a template ends up beside its former
        // container. It is switched off there and serves only as the model for CopyOf.
        templ->transform()->SetParent(templ->transform()->parent()->parent(), false);
        templ->gameObject()->SetActive(false);
    }
}

// The laid-out width, which scales both rings and titles. Without a rect it is 0, and both
// collapse onto the centre.
float UIRadarMap::Width() const {
    RectTransform* rect = RectTransform::Of(gameObject());
    return rect ? rect->rect().width : 0;
}

// The template's concrete type decides which component the copy gets; a type not listed here would
// yield a bare object. A ring's thickness and a title's text are not carried over, since the
// Refresh methods set them on each pass.
platform::GameObject* UIRadarMap::CopyOf(platform::Component* templ, RectTransform* container) {
    RectTransform* templRect = RectTransform::Of(templ->gameObject());
    RectTransform* copy = UIPieces::Child(container->transform(), templ->gameObject()->name(),
                                          templRect ? templRect->sizeDelta() : Vector2{100, 100});
    if (templRect) copy->SetPivot(templRect->pivot());
    platform::GameObject* go = copy->gameObject();
    if (auto* image = dynamic_cast<platform::Image*>(templ)) {
        go->AddComponent<platform::Image>()->SetColor(image->color());
    } else if (auto* polygon = dynamic_cast<UIPolygonDrawer*>(templ)) {
        auto* p = go->AddComponent<UIPolygonDrawer>();
        p->fill = polygon->fill;
        p->SetColor(polygon->color());
    } else if (auto* label = dynamic_cast<platform::Label*>(templ)) {
        auto* l = go->AddComponent<platform::Label>();
        l->SetFontSize(label->fontSize());
        l->SetColor(label->color());
    }
    go->SetActive(true);
    return go;
}

// With fewer than three corners it logs an error and changes nothing, so a chart drawn earlier
// stays as it was. The colours fall back to plain white and cyan when the global settings are not
// available.
void UIRadarMap::Init(int cornerCount, int circleLineCount, const std::vector<std::string>& titleTextList,
                      const std::vector<float>& progressList) {
    if (cornerCount < 3) {
        Logger::LogError("雷达图顶点数量必须大于等于3个");
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    Color white = setting ? setting->ColorWhite : Color::white();
    Color cyan = setting ? setting->ColorCyan : Color{0, 1, 1, 1};
    RefreshStraightLine(cornerCount, white);
    RefreshCircleLine(circleLineCount, cornerCount, white);
    RefreshTitle(titleTextList, cornerCount, Color::white());
    RefreshProgress(progressList, cornerCount, cyan, white);
}

void UIRadarMap::RefreshStraightLine(int corners, Color lineColor) {
    if (!StraightLineContent || !StraightLine) return;
    platform::Transform* content = StraightLineContent->transform();
    // Grows only: going from 6 corners to 4 leaves six children, and the loop below hides the last
    // two.
    while (content->childCount() < corners) {
        platform::GameObject* copy = CopyOf(StraightLine, StraightLineContent);
        RectTransform::Of(copy)->SetAnchoredPosition({0, 0});
    }
    for (int k = 0; k < content->childCount(); ++k) {
        platform::GameObject* child = content->GetChild(k)->gameObject();
        child->SetActive(k < corners);
        if (k >= corners) continue;
        // Spokes are spread evenly over the full turn: 5 corners give 0, 72, 144, 216 and 288
        // degrees.
        child->transform()->SetLocalEulerAngles(
            {0, 0, 360.0f / static_cast<float>(corners) * static_cast<float>(k)});
        if (auto* image = child->GetComponent<platform::Image>()) image->SetColor(lineColor);
    }
}

void UIRadarMap::RefreshCircleLine(int count, int corners, Color lineColor) {
    if (!CircleLineContent || !CircleLine) return;
    platform::Transform* content = CircleLineContent->transform();
    while (content->childCount() < count) CopyOf(CircleLine, CircleLineContent);
    const float size = Width();
    for (int k = 0; k < content->childCount(); ++k) {
        platform::GameObject* child = content->GetChild(k)->gameObject();
        child->SetActive(k < count);
        // Also keeps a count of zero away from the division below, because every child is then
        // skipped.
        if (k >= count) continue;
        auto* ring = child->GetComponent<UIPolygonDrawer>();
        ring->DrawPolygon(corners);
        // Rings grow in equal steps up to the full width: at width 200 with 4 rings the sides are
        // 50, 100, 150 and 200.
        float side = size / static_cast<float>(count) * static_cast<float>(k + 1);
        RectTransform::Of(child)->SetSizeDelta({side, side});
        ring->thickness = 2;
        ring->SetColor(lineColor);
    }
}

void UIRadarMap::RefreshTitle(const std::vector<std::string>& textList, int corners, Color titleColor) {
    if (!TextContent || !TitleText) return;
    platform::Transform* content = TextContent->transform();
    while (content->childCount() < corners) CopyOf(TitleText, TextContent);
    // Measured from the centre, so 0.5 would be the chart's edge. At width 200 the titles sit at
    // 125, which is 25 beyond it.
    const float radius = Width() * 0.625f;
    for (int k = 0; k < content->childCount(); ++k) {
        platform::GameObject* child = content->GetChild(k)->gameObject();
        child->SetActive(k < corners);
        if (k >= corners) continue;
        // The half turn puts title 0 on the left, and the rest follow counter-clockwise. With 4
        // corners the angles are 180, 270, 360 and 450 degrees: left, bottom, right, top.
        float angle =
            (360.0f / static_cast<float>(corners) * static_cast<float>(k) + 180.0f) * 3.14159265f / 180.0f;
        RectTransform::Of(child)->SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
        auto* label = child->GetComponent<platform::Label>();
        label->SetColor(titleColor);
        // Corners beyond the end of the list get an empty title, which also wipes the text a
        // reused label had before.
        const std::string text =
            k < static_cast<int>(textList.size()) ? textList[static_cast<size_t>(k)] : "";
        // The text must be in place before preferredWidth is read below, or the box would be sized
        // for the previous title.
        EmojiText::Get(label)->SetText(text, true, nullptr, false);
        // The title is as wide as its text and grows outwards from its point, so it neither covers
        // the chart nor reaches out of the chart's panel beside it.
        label->SetAlignment(platform::TextAlignment::Center);
        RectTransform* rect = RectTransform::Of(child);
        rect->SetSizeDelta({label->preferredWidth() + 4, rect->sizeDelta().y});
        // The pivot lies on the side facing the centre. For the left title cos is -1, so the
        // pivot's x is 1 and the text extends to the left; for the right title it is 0 and the
        // text extends to the right.
        rect->SetPivot({0.5f - 0.5f * std::cos(angle), 0.5f - 0.5f * std::sin(angle)});
    }
}

// Fill and outline get the same distances, so their corners coincide; either polygon may be
// missing.
void UIRadarMap::RefreshProgress(const std::vector<float>& progressList, int corners, Color fillColor,
                                 Color borderColor) {
    auto apply = [&](UIPolygonDrawer* polygon, Color colour) {
        if (!polygon) return;
        // Comes before the distances are written, as the indexed writes below count on an entry
        // for each corner.
        polygon->DrawPolygon(corners);
        // Surplus values are ignored. With 5 corners and 3 values, corners 3 and 4 keep the
        // distance DrawPolygon left them.
        for (int i = 0; i < corners && i < static_cast<int>(progressList.size()); ++i)
            polygon->VerticesDistances[static_cast<size_t>(i)] = progressList[static_cast<size_t>(i)];
        polygon->SetColor(colour);
    };
    apply(Fill, fillColor);
    apply(Border, borderColor);
    if (Border) Border->thickness = 2;
}
