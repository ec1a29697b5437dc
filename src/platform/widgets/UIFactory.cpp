/*
 * Assembles the usual controls from game objects, building the parts first and then handing them
 * to the control component through its setters. Anything placed under a parent goes through
 * CreateObject; CreateImage and CreateLabel add one graphic to such an object, and the larger
 * controls are combinations of the three. Canvases and the event system are made without a parent
 * instead. Nothing is stored between calls, so the returned pointer is the caller's way to the new
 * control.
 */
#include "platform/widgets/UIFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace platform {

RectTransform* UIFactory::CreateObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // The object takes its parent's layer, so a tree built under a canvas from CreateCanvas lands
    // on layer 5 like the canvas. Without a parent the layer is left as created.
    if (parent) go->SetLayer(parent->gameObject()->layer());
    auto* r = RectTransform::GetOrAdd(go);
    r->SetAnchoredPosition({0, 0});
    return r;
}

Canvas* UIFactory::CreateCanvas(std::string name, RenderMode mode, int sortingOrder) {
    GameObject* go = GameObject::Create(std::move(name));
    go->SetLayer(5);  // "UI"
    // The rectangle goes on before the canvas component, so it is already there when the canvas is
    // added.
    RectTransform::GetOrAdd(go);
    auto* c = go->AddComponent<Canvas>();
    c->SetRenderMode(mode);
    c->SetSortingOrder(sortingOrder);
    return c;
}

EventSystem* UIFactory::EnsureEventSystem() {
    // An existing current event system is returned untouched; an object is made only when there is
    // none.
    if (EventSystem* es = EventSystem::current()) return es;
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Image* UIFactory::CreateImage(std::string name, Transform* parent, Vector2 size, Color color) {
    RectTransform* r = CreateObject(std::move(name), parent);
    r->SetSizeDelta(size);
    auto* img = r->gameObject()->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Label* UIFactory::CreateLabel(std::string name, Transform* parent, std::string text, float fontSize,
                              Vector2 size) {
    RectTransform* r = CreateObject(std::move(name), parent);
    r->SetSizeDelta(size);
    auto* l = r->gameObject()->AddComponent<Label>();
    l->SetFontSize(fontSize);
    l->SetText(std::move(text));
    return l;
}

Button* UIFactory::CreateButton(std::string name, Transform* parent, std::string text, Vector2 size) {
    // The root image is the button's background and also its target graphic, so it is made first
    // and the button is added to the same object.
    Image* img = CreateImage(std::move(name), parent, size);
    auto* b = img->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(img);
    // The font is 60% of the height: the default height of 30 gives 18. The label's default size
    // does not matter, as it is stretched over the button next.
    Label* l = CreateLabel("Text", img->transform(), std::move(text), size.y * 0.6f);
    l->rectTransform()->StretchToParent();
    l->SetAlignment(TextAlignment::Center);
    l->SetColor(Color::black());
    // The label lies over the image, so it must not take the pointer itself; the ray cast then
    // lands on the button's own graphic.
    l->SetRaycastTarget(false);
    return b;
}

Toggle* UIFactory::CreateToggle(std::string name, Transform* parent, std::string text, Vector2 size) {
    RectTransform* r = CreateObject(std::move(name), parent);
    r->SetSizeDelta(size);
    auto* t = r->gameObject()->AddComponent<Toggle>();
    // The box is a square as high as the toggle. With the default {160, 30} it is 30 by 30, the
    // checkmark is 21 by 21 and the label begins at x = 34, which leaves a gap of 4 after the box.
    float box = size.y;
    Image* bg = CreateImage("Background", r->transform(), {box, box});
    // Both anchors sit at the middle of the left edge, so the box keeps its size and its place
    // when the toggle is made wider.
    bg->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    bg->rectTransform()->SetAnchoredPosition({box / 2, 0});
    Image* check = CreateImage("Checkmark", bg->transform(), {box * 0.7f, box * 0.7f}, Color::black());
    check->SetRaycastTarget(false);
    Label* l = CreateLabel("Label", r->transform(), std::move(text), size.y * 0.6f);
    l->rectTransform()->StretchToParent();
    l->rectTransform()->SetOffsetMin({box + 4, 0});
    l->SetAlignment(TextAlignment::Left);  // takes the pointer, so a click on the text flips it
    t->SetTargetGraphic(bg);
    t->SetGraphic(check);
    return t;
}

Slider* UIFactory::CreateSlider(std::string name, Transform* parent, Vector2 size) {
    RectTransform* r = CreateObject(std::move(name), parent);
    r->SetSizeDelta(size);
    auto* s = r->gameObject()->AddComponent<Slider>();
    Image* bg = CreateImage("Background", r->transform(), {0, 0}, {0.3f, 0.3f, 0.3f, 1});
    bg->rectTransform()->StretchToParent();
    // Fill and handle each get an area of their own, stretched over the slider, so their anchors
    // are measured against that area and not against the slider object.
    RectTransform* fillArea = CreateObject("Fill Area", r->transform());
    fillArea->StretchToParent();
    Image* fill = CreateImage("Fill", fillArea->transform(), {0, 0}, {0.8f, 0.8f, 0.8f, 1});
    fill->rectTransform()->StretchToParent();
    RectTransform* handleArea = CreateObject("Handle Slide Area", r->transform());
    handleArea->StretchToParent();
    // The handle is as wide as the slider is high: the default {160, 20} gives a width of 20.
    Image* handle = CreateImage("Handle", handleArea->transform(), {size.y, 0});
    handle->rectTransform()->SetSizeDelta({size.y, 0});
    // The parts are connected last, when fill and handle already sit in their areas.
    s->SetFillRect(fill->rectTransform());
    s->SetHandleRect(handle->rectTransform());
    s->SetTargetGraphic(handle);
    return s;
}

ScrollRect* UIFactory::CreateScrollView(std::string name, Transform* parent, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, size, {0.1f, 0.1f, 0.1f, 0.5f});
    auto* sr = bg->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = CreateObject("Viewport", bg->transform());
    viewport->StretchToParent();
    viewport->SetPivot({0, 1});
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateObject("Content", viewport->transform());
    // The anchors span the top edge, so a width delta of 0 means exactly the viewport's width,
    // while the height delta is the real height. The content starts as tall as the view, 200 by
    // default, and is meant to be resized by whoever fills it.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, size.y});
    // CreateObject set this position under other anchors and another pivot. Setting it again puts
    // the content's top-left corner on the viewport's.
    content->SetAnchoredPosition({0, 0});
    sr->SetViewport(viewport);
    sr->SetContent(content);
    return sr;
}

InputField* UIFactory::CreateInputField(std::string name, Transform* parent, std::string placeholder,
                                        Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, size);
    auto* f = bg->gameObject()->AddComponent<InputField>();
    RectTransform* area = CreateObject("Text Area", bg->transform());
    area->StretchToParent();
    // The text area is inset by 6 at the sides and 2 above and below, so the default {160, 30}
    // leaves 148 by 26 for text.
    area->SetOffsetMin({6, 2});
    area->SetOffsetMax({-6, -2});
    Label* ph = CreateLabel("Placeholder", area->transform(), std::move(placeholder), size.y * 0.6f);
    ph->rectTransform()->StretchToParent();
    ph->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    ph->SetFontStyle(FontStyle::Italic);
    ph->SetRaycastTarget(false);
    ph->SetAlignment(TextAlignment::Left);
    // The typed text lies over the same area as the placeholder and has the same font size and
    // alignment, so both start at the same spot.
    Label* text = CreateLabel("Text", area->transform(), "", size.y * 0.6f);
    text->rectTransform()->StretchToParent();
    text->SetColor(Color::black());
    text->SetRaycastTarget(false);
    text->SetAlignment(TextAlignment::Left);
    f->SetTargetGraphic(bg);
    f->SetTextComponent(text);
    f->SetPlaceholder(ph);
    return f;
}

Dropdown* UIFactory::CreateDropdown(std::string name, Transform* parent,
                                    const std::vector<std::string>& options, Vector2 size) {
    Image* bg = CreateImage(std::move(name), parent, size);
    auto* d = bg->gameObject()->AddComponent<Dropdown>();
    Label* caption = CreateLabel("Label", bg->transform(), "", size.y * 0.6f);
    caption->rectTransform()->StretchToParent();
    // Only the left side is inset, by 8, so the caption does not touch the edge.
    caption->rectTransform()->SetOffsetMin({8, 0});
    caption->SetColor(Color::black());
    caption->SetRaycastTarget(false);
    caption->SetAlignment(TextAlignment::Left);
    d->SetTargetGraphic(bg);
    d->SetCaptionText(caption);
    // Options come after the caption is connected, so the dropdown already has its label when they
    // arrive.
    d->AddOptions(options);
    return d;
}

}  // namespace platform
