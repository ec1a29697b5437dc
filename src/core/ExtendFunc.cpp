/*
 * Null-tolerant helpers for scene objects, renderers, interface widgets, labels and arrays of
 * config values. Overloads taking a component or transform resolve its game object and hand over
 * to the game object version, which does the work. Setters for active state, parent, sprite and
 * material compare with the current value and write only on a difference. Label text goes through
 * SetText, which writes the label directly or hands the text to EmojiText; ScrollText takes the
 * second path and starts its reveal from the layout callback. Nothing is stored here: lasting
 * effects live in the engine objects passed in and in tweens targeted at a label.
 */
#include "core/ExtendFunc.h"

#include "data/EmojiText.h"

#include "core/CommonValue.h"
#include "core/GameHooks.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/json/JsonNode.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectTransform.h"

using platform::GameObject;
using platform::Transform;

bool ExtendFunc::IsValid(const platform::JsonNode& node) {
    // A valid node with empty text counts as not valid too. The order matters: Text() is read only
    // once the node itself has passed.
    return node.IsValid() && !node.Text().empty();
}

bool ExtendFunc::TrySetActive(GameObject* object, bool isActive) {
    // False covers both a null object and a flag that already matched, so callers cannot tell them
    // apart. Only the object's own flag is compared: under an inactive parent, asking for true on
    // an object whose flag is already true returns false although it stays hidden.
    if (!object || object->activeSelf() == isActive) return false;
    object->SetActive(isActive);
    return true;
}

bool ExtendFunc::TrySetActive(platform::Component* component, bool isActive) {
    // This switches the whole game object, not just the one component.
    return component ? TrySetActive(component->gameObject(), isActive) : false;
}

void ExtendFunc::SwitchActive(GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

void ExtendFunc::TrySetParent(Transform* transform, Transform* parent, bool worldPosStay) {
    // A null parent is a legitimate value and is passed on; only a null transform is ignored. When
    // the parent already matches, worldPosStay has no effect.
    if (transform && transform->parent() != parent) transform->SetParent(parent, worldPosStay);
}

namespace {
bool SameSprite(const std::optional<platform::Sprite>& a, const std::optional<platform::Sprite>& b) {
    // Two empty sprites are equal, an empty and a set one differ. Past these two checks both hold
    // a value, which the dereferences below rely on.
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->imagePath == b->imagePath && a->name == b->name && a->size == b->size &&
           a->pixelsPerUnit == b->pixelsPerUnit && a->pivot == b->pivot;
}
}  // namespace

void ExtendFunc::TrySetSprite(platform::SpriteRenderer* spriteRenderer,
                              const std::optional<platform::Sprite>& sprite) {
    // An empty sprite is not skipped: it replaces a set one, and is ignored only when the renderer
    // has none already.
    if (spriteRenderer && !SameSprite(spriteRenderer->sprite(), sprite)) spriteRenderer->SetSprite(sprite);
}

void ExtendFunc::TrySetMaterial(platform::Renderer* renderer,
                                const std::shared_ptr<platform::Material>& material) {
    // Materials are compared by address, so a second material with identical properties still
    // counts as a change.
    if (renderer && renderer->sharedMaterial() != material.get()) renderer->SetSharedMaterial(material);
}

bool ExtendFunc::IsHasColorProperty(const platform::Material* material) {
    return material && material->HasProperty("_Color");
}

void ExtendFunc::ChangeLayer(GameObject* object, std::string_view layerName) {
    int layer = platform::LayerMask::NameToLayer(layerName);
    // The unknown-name case must be stopped here, because the overload taking a number applies
    // whatever it is given.
    if (object && layer >= 0) ChangeLayer(object, layer);
}

void ExtendFunc::ChangeLayer(Transform* transform, std::string_view layerName) {
    if (transform) ChangeLayer(transform->gameObject(), layerName);
}

void ExtendFunc::ChangeLayer(GameObject* object, int layer) {
    if (!object) return;
    object->transform()->WalkDescendants(
        [layer](Transform* t) {
            if (t->gameObject()->layer() != layer) t->gameObject()->SetLayer(layer);
        },
        true, true);
}

void ExtendFunc::ChangeLayer(Transform* transform, int layer) {
    if (transform) ChangeLayer(transform->gameObject(), layer);
}

void ExtendFunc::ChangeSortingLayer(platform::Renderer* renderer, int sortingOrder) {
    if (!renderer) return;
    // Written without a comparison, and to disabled renderers as well. Each renderer reached gets
    // the same number, so order differences between parent and child are lost. With A > B > C
    // where B has no renderer, C keeps its old order.
    renderer->SetSortingOrder(sortingOrder);
    for (Transform* child : renderer->transform()->children())
        if (auto* r = child->gameObject()->GetComponent<platform::Renderer>())
            ChangeSortingLayer(r, sortingOrder);
}

namespace {
// Expects a non-null system and a resolved layer; the public overload checks both. Unlike the game
// object version, it leaves children without a particle system on their old layer.
void PutParticlesOnLayer(platform::ParticleSystem* particles, int layer) {
    particles->gameObject()->SetLayer(layer);
    for (Transform* child : particles->transform()->children())
        if (auto* p = child->gameObject()->GetComponent<platform::ParticleSystem>()) PutParticlesOnLayer(p, layer);
}
}  // namespace

void ExtendFunc::ChangeLayer(platform::ParticleSystem* particleSystem, std::string_view layerName) {
    int layer = platform::LayerMask::NameToLayer(layerName);
    if (particleSystem && layer >= 0) PutParticlesOnLayer(particleSystem, layer);
}

void ExtendFunc::ChangeSortingLayer(platform::ParticleSystem* particleSystem, int sortingOrder) {
    if (!particleSystem) return;
    for (auto* r : particleSystem->gameObject()->GetComponentsInChildren<platform::ParticleSystemRenderer>(false))
        if (r->enabled()) r->SetSortingOrder(sortingOrder);
}

platform::Vector2 ExtendFunc::RandomPointInRect(const platform::Rect& rect) {
    // Two separate draws, x before y; swapping them would give other points for the same random
    // sequence.
    float x = platform::Random::Range(rect.xMin(), rect.xMax());
    float y = platform::Random::Range(rect.yMin(), rect.yMax());
    return {x, y};
}

void ExtendFunc::TrySetSprite(platform::Image* image, const std::string& sprite) {
    if (image && image->sprite() != sprite) image->SetSprite(sprite);
}

void ExtendFunc::TrySetSprite(platform::Image* image, const std::string& sprite, platform::Color color) {
    if (!image) return;
    TrySetSprite(image, sprite);
    // The colour is written on every call, even when the sprite was already the right one.
    image->SetColor(color);
}

void ExtendFunc::SetImage(platform::Image* image, const ImagePath* imagePath) {
    TrySetSprite(image, imagePath ? imagePath->RelativePath : std::string());
}

void ExtendFunc::SetInteractable(platform::UIViewButton* button, bool isActive, platform::Color activeColor) {
    if (!button) return;
    button->SetInteractable(isActive);
    platform::Color color = activeColor;
    // activeColor is ignored for a disabled button. Without loaded settings the text falls back to
    // plain gray.
    if (!isActive) {
        auto settings = ConfigGlobalSetting::GetConfig();
        color = settings ? settings->DisableBtnTextColor : platform::Color::gray();
    }
    // Labels on inactive objects are not visited and keep their previous colour when shown later.
    for (platform::Label* label : button->gameObject()->GetComponentsInChildren<platform::Label>(false))
        label->SetColor(color);
}

void ExtendFunc::TrySetMaterial(platform::Image* image, const std::string& material) {
    if (image && image->material() != material) image->SetMaterial(material);
}

void ExtendFunc::SetGray(platform::Image* image, bool isGray) {
    // The hook is tested before it is called. While it is unset, isGray true also yields an empty
    // name, so the image gets the default material just as with false.
    std::string gray = isGray && GameHooks::UIGrayMaterial ? GameHooks::UIGrayMaterial() : std::string();
    TrySetMaterial(image, gray);
}

platform::Color ExtendFunc::SetAlpha(platform::Image* image, float a) {
    if (!image) return {};
    image->SetAlpha(a);
    return image->color();
}

platform::RectTransform* ExtendFunc::GetRectTran(GameObject* object) {
    return object ? object->GetComponent<platform::RectTransform>() : nullptr;
}

platform::RectTransform* ExtendFunc::GetRectTran(Transform* transform) {
    return transform ? GetRectTran(transform->gameObject()) : nullptr;
}

platform::Vector2 ExtendFunc::GetRectSize(const platform::RectTransform* rect) {
    return rect ? rect->rect().size() : platform::Vector2{};
}

platform::Vector2 ExtendFunc::GetRectSize(Transform* transform) {
    // A null transform or one without a RectTransform gives a null rect, which becomes a zero
    // size. Zero can therefore mean either a missing rect or one that is really empty.
    return GetRectSize(GetRectTran(transform));
}

platform::Vector2 ExtendFunc::GetRectSize(GameObject* object) {
    return GetRectSize(GetRectTran(object));
}

platform::Vector2 ExtendFunc::GetLocalScaledSize(const platform::RectTransform* rect) {
    if (!rect) return {};
    platform::Vector2 size = rect->rect().size();
    // Uses the object's own scale only. For a 100 x 50 rect scaled by 2 under a parent scaled by
    // 0.5 this gives 200 x 100, while GetWorldScaledSize gives 100 x 50.
    platform::Vector3 s = rect->transform()->localScale();
    return {size.x * s.x, size.y * s.y};
}

platform::Vector2 ExtendFunc::GetWorldScaledSize(const platform::RectTransform* rect) {
    if (!rect) return {};
    platform::Vector2 size = rect->rect().size();
    platform::Vector3 s = rect->transform()->lossyScale();
    return {size.x * s.x, size.y * s.y};
}

void ExtendFunc::SetSizeDeltaX(platform::RectTransform* rect, float x) {
    // The engine call replaces both axes, so the other one is read back and passed along
    // unchanged.
    if (rect) rect->SetSizeDelta({x, rect->sizeDelta().y});
}

void ExtendFunc::SetSizeDeltaY(platform::RectTransform* rect, float y) {
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, y});
}

bool ExtendFunc::IsImageMask(GameObject* object) {
    return object && object->GetComponent<platform::Mask>();
}

bool ExtendFunc::IsImageMask(Transform* transform) {
    return transform && IsImageMask(transform->gameObject());
}

bool ExtendFunc::TryAdjacent(platform::Color32& pixel, const platform::Color32& adjacent) {
    // Any alpha above 0 qualifies as a source, even 1. The target's alpha is never written.
    if (adjacent.a == 0) return false;
    pixel.r = adjacent.r;
    pixel.g = adjacent.g;
    pixel.b = adjacent.b;
    return true;
}

void ExtendFunc::FixTransparency(std::vector<platform::Color32>& pixels, int width, int height) {
    // A buffer longer than width * height is accepted and its surplus pixels stay untouched; a
    // shorter one is left entirely alone.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    auto at = [&](int x, int y) -> platform::Color32& { return pixels[static_cast<size_t>(y * width + x)]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The fill reaches one pixel only. In a single row with alphas 0, 0, 255, 0, pixel 1
            // copies pixel 2 from its right and pixel 3 copies it from its left, while pixel 0
            // sees only transparent pixel 1 and keeps its colour. The edge checks must come before
            // each lookup: at width 4, at(-1, 1) would be index 3, the end of the previous row.
            platform::Color32& p = at(x, y);
            if (p.a != 0) continue;
            // Only pixels that were opaque from the start serve as sources: filled ones keep alpha 0.
            if (x > 0 && TryAdjacent(p, at(x - 1, y))) continue;
            if (x < width - 1 && TryAdjacent(p, at(x + 1, y))) continue;
            if (y > 0 && TryAdjacent(p, at(x, y - 1))) continue;
            if (y < height - 1) TryAdjacent(p, at(x, y + 1));
        }
}

void ExtendFunc::SetText(platform::Label* label, const std::string& text, bool isUseEmoji,
                         const std::function<void(void*)>& callback, bool isClearEarlyEmoji, bool isWaitOneFrame) {
    if (!label) return;
    if (isUseEmoji) {
        // The callback is copied into the lambda because the layout may finish after this call has
        // returned, when the caller's reference could be gone. It receives the EmojiText pointer
        // as void*, so a receiver must cast back to exactly that type.
        EmojiText::Get(label)->SetText(text, isClearEarlyEmoji,
                                       [callback](EmojiText* emoji) {
                                           if (callback) callback(emoji);
                                       },
                                       isWaitOneFrame);
        return;
    }
    label->SetText(text);
    // Null tells the callback that no emoji component took part. On this path isClearEarlyEmoji
    // and isWaitOneFrame have no effect.
    if (callback) callback(nullptr);
}

void ExtendFunc::SetStr(platform::Label* label, const std::string& text) {
    SetText(label, text, false, nullptr, true, false);
}

namespace {
// Shows (alpha 1) or hides (alpha 0) the inline icons of a label: all of them, or those whose
// character the reveal has reached when `reached` is not negative.
void SetEmojiIconsAlpha(EmojiText* emoji, float alpha, int reached) {
    // ScrollText passes what its weak handle yields, so a tween that outlives the component ends
    // up here with null and does nothing.
    if (!emoji) return;
    for (const EmojiIcon& icon : emoji->AllEmojiIcons)
        if (platform::Image* image = icon.Icon.Get(); image && (reached < 0 || icon.CharacterIndex <= reached))
            ExtendFunc::SetAlpha(image, alpha);
}
}  // namespace

void ExtendFunc::ScrollText(platform::Label* label, const std::string& endValue,
                            std::function<void()> finish) {
    if (!label) return;
    // Hidden before the text is set, so the full text does not flash up if the layout comes later.
    label->SetMaxVisibleCharacters(0);
    SetText(label, endValue, true, [label, finish = std::move(finish)](void* laidOut) {
        // The count must describe the text just set, so the mesh is rebuilt before it is read.
        label->ForceMeshUpdate();
        int n = label->characterCount();
        // The icons stand over their characters: each appears when the reveal reaches it. A frame may
        // reveal several characters at once, so every icon reached so far is shown, not only the
        // one at the exact count.
        platform::Weak<EmojiText> emoji(static_cast<EmojiText*>(laidOut));
        // The -1 selects every icon, so all start hidden along with the text.
        SetEmojiIconsAlpha(emoji.Get(), 0, -1);
        // An earlier reveal would keep writing the same visible count and compete with the new
        // one. Fades on this label share the target and are stopped too.
        platform::Tween::Kill(label);
        // With SetSpeedBased the last argument is a rate, not a duration: at a rate of 20, 60
        // characters would take 3 seconds. SetTarget is what lets the Kill above find this tween
        // next time.
        platform::Tween::To([label] { return label->maxVisibleCharacters(); },
                            [label](int v) { label->SetMaxVisibleCharacters(v); }, n,
                            static_cast<float>(CommonValue::DoTextSpeed))
            .SetSpeedBased()
            .SetEase(platform::Ease::Linear)
            .SetTarget(label)
            .OnUpdate([label, emoji] { SetEmojiIconsAlpha(emoji.Get(), 1, label->maxVisibleCharacters()); })
            .OnComplete([emoji, finish] {
                // Shows every icon whatever its index, so none depends on the last update, and
                // does so before finish runs.
                SetEmojiIconsAlpha(emoji.Get(), 1, -1);
                if (finish) finish();
            });
    });
}

void ExtendFunc::FadeInText(platform::Label* label, float duration, std::function<void()> finish) {
    if (!label) return;
    // Always starts from fully transparent, whatever the label's alpha was.
    label->SetAlpha(0);
    platform::Tween::Fade(label, 1.0f, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(label)
        .OnComplete([finish = std::move(finish)] {
            if (finish) finish();
        });
}

void ExtendFunc::FadeOutText(platform::Label* label, float duration, std::function<void()> finish) {
    if (!label) return;
    // Starts from the current alpha, so a half-visible label takes the same duration to vanish.
    // The label's object stays active afterwards; hiding it is up to the caller.
    platform::Tween::Fade(label, 0.0f, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(label)
        .OnComplete([finish = std::move(finish)] {
            if (finish) finish();
        });
}

std::string ExtendFunc::GetParentViewName(const platform::UIView* view) {
    if (!view) return {};
    Transform* parent = view->transform()->parent();
    if (!parent) return {};
    // Only the direct parent is examined. A view placed inside a plain container gets an empty
    // name even if a view sits higher up.
    auto* owner = parent->gameObject()->GetComponent<platform::UIView>();
    return owner ? owner->viewName() : std::string();
}

std::vector<std::string> ExtendFunc::ToStringArray(const std::vector<std::shared_ptr<MyString>>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    // Null entries are not filtered out but handed to the conversion, so result i belongs to input
    // i. The number conversions below work the same way.
    for (auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

std::vector<std::shared_ptr<MyString>> ExtendFunc::ToMyStringArray(const std::vector<std::string>& values) {
    std::vector<std::shared_ptr<MyString>> out;
    out.reserve(values.size());
    for (auto& v : values) out.push_back(MyString::From(v));
    return out;
}

std::vector<int> ExtendFunc::ToIntArray(const std::vector<std::shared_ptr<MyInt>>& values) {
    std::vector<int> out;
    out.reserve(values.size());
    for (auto& v : values) out.push_back(MyInt::ToInt(v));
    return out;
}

std::vector<std::shared_ptr<MyInt>> ExtendFunc::ToMyIntArray(const std::vector<int>& values) {
    std::vector<std::shared_ptr<MyInt>> out;
    out.reserve(values.size());
    for (int v : values) out.push_back(MyInt::From(v));
    return out;
}

std::vector<float> ExtendFunc::ToFloatArray(const std::vector<std::shared_ptr<MyFloat>>& values) {
    std::vector<float> out;
    out.reserve(values.size());
    for (auto& v : values) out.push_back(MyFloat::ToFloat(v));
    return out;
}

std::vector<std::shared_ptr<MyFloat>> ExtendFunc::ToMyFloatArray(const std::vector<float>& values) {
    std::vector<std::shared_ptr<MyFloat>> out;
    out.reserve(values.size());
    for (float v : values) out.push_back(MyFloat::From(v));
    return out;
}

void ExtendFunc::AddRange(std::vector<std::string>& textList,
                          const std::vector<std::shared_ptr<MyString>>& values) {
    // Appends after the existing entries and keeps duplicates, unlike AddRangeNorepeatedly.
    for (auto& v : values) textList.push_back(MyString::ToText(v));
}

void ExtendFunc::AddRange(std::vector<int>& intList, const std::vector<std::shared_ptr<MyInt>>& values) {
    for (auto& v : values) intList.push_back(MyInt::ToInt(v));
}

void ExtendFunc::AddRange(std::vector<float>& floatList,
                          const std::vector<std::shared_ptr<MyFloat>>& values) {
    for (auto& v : values) floatList.push_back(MyFloat::ToFloat(v));
}
