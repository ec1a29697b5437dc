#pragma once
// Extension operations on scene objects, renderers, collections and config values. Showing,
// hiding, re-parenting and material or sprite assignment touch the engine only when the value
// differs, so frame steps may call them every frame.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Format.h"

#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

class ImagePath;
namespace platform {
class UIViewButton;
}

namespace platform {
class Image;
class JsonNode;
class Label;
class Material;
class RectTransform;
class UIView;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
struct Sprite;
class Transform;
}  // namespace platform

class MyFloat;
class MyInt;
class MyString;

class ExtendFunc {
public:
    // ---- validity and numbers ----
    static bool IsValid(const std::string& text) { return !text.empty(); }
    static bool IsValid(const char* text) { return text && *text; }
    template <class C>
    requires requires(const C& c) { c.empty(); }
    static bool IsValid(const C* collection) { return collection && !collection->empty(); }
    template <class C>
    requires requires(const C& c) { c.empty(); }
    static bool IsValid(const C& collection) { return !collection.empty(); }
    static bool IsValid(const platform::JsonNode& node);
    static bool IsEqualTo(float f, float val) { return f == val || platform::Mathf::Approximately(f, val); }
    static int ToInt(float value) { return Util::Float2Int(value); }

    // ---- change only on difference ----
    // True when the object's own active flag changed.
    static bool TrySetActive(platform::GameObject* object, bool isActive);
    static bool TrySetActive(platform::Component* component, bool isActive);
    static void SwitchActive(platform::GameObject* object);
    static void TrySetParent(platform::Transform* transform, platform::Transform* parent, bool worldPosStay);
    static void TrySetSprite(platform::SpriteRenderer* spriteRenderer,
                             const std::optional<platform::Sprite>& sprite);
    static void TrySetMaterial(platform::Renderer* renderer,
                               const std::shared_ptr<platform::Material>& material);
    static bool IsHasColorProperty(const platform::Material* material);
    // Interface images name their sprite and material by text; "" is none (the default material).
    static void TrySetSprite(platform::Image* image, const std::string& sprite);
    static void TrySetSprite(platform::Image* image, const std::string& sprite, platform::Color color);
    static void TrySetMaterial(platform::Image* image, const std::string& material);
    // The picture of an image path cell; none clears the image.
    static void SetImage(platform::Image* image, const ImagePath* imagePath);
    static void SetImage(platform::Image* image, const std::shared_ptr<ImagePath>& imagePath) {
        SetImage(image, imagePath.get());
    }
    // Sets whether the button takes clicks and colours the active labels under it (its own object
    // included): activeColor when it does, the global settings' disabled text colour when not.
    static void SetInteractable(platform::UIViewButton* button, bool isActive, platform::Color activeColor);
    // The main scene's grey material when isGray, else the default one.
    static void SetGray(platform::Image* image, bool isGray);
    static platform::Color SetAlpha(platform::Image* image, float a);

    // ---- layers and sorting ----
    // A layer name the engine does not know changes nothing.
    static void ChangeLayer(platform::GameObject* object, std::string_view layerName);
    static void ChangeLayer(platform::Transform* transform, std::string_view layerName);
    static void ChangeLayer(platform::GameObject* object, int layer);
    static void ChangeLayer(platform::Transform* transform, int layer);
    // The particle system's object, then the particle system of each direct child, recursively; a
    // child without one ends that branch. A name the engine does not know changes nothing.
    static void ChangeLayer(platform::ParticleSystem* particleSystem, std::string_view layerName);
    // The renderer and every descendant renderer; a child without one ends that branch.
    static void ChangeSortingLayer(platform::Renderer* renderer, int sortingOrder);
    // Every active particle renderer on the particle system's object and its descendants.
    static void ChangeSortingLayer(platform::ParticleSystem* particleSystem, int sortingOrder);

    // ---- components and rectangles ----
    template <class T>
    static T* GetMissingComponent(platform::GameObject* object) {
        return object->GetOrAddComponent<T>();
    }
    template <class T>
    static void TryDestroyComponent(platform::GameObject* object) {
        if (T* c = object->GetComponent<T>()) platform::Destroy(c);
    }
    static platform::Vector2 RandomPointInRect(const platform::Rect& rect);
    static platform::RectTransform* GetRectTran(platform::GameObject* object);
    static platform::RectTransform* GetRectTran(platform::Transform* transform);
    static platform::Vector2 GetRectSize(const platform::RectTransform* rect);
    static platform::Vector2 GetRectSize(platform::Transform* transform);
    static platform::Vector2 GetRectSize(platform::GameObject* object);
    static platform::Vector2 GetLocalScaledSize(const platform::RectTransform* rect);
    static platform::Vector2 GetWorldScaledSize(const platform::RectTransform* rect);
    static void SetSizeDeltaX(platform::RectTransform* rect, float x);
    static void SetSizeDeltaY(platform::RectTransform* rect, float y);
    static bool IsImageMask(platform::GameObject* object);
    static bool IsImageMask(platform::Transform* transform);
    // The view name of the view on the parent of `view`; empty when there is none.
    static std::string GetParentViewName(const platform::UIView* view);
    // Fills fully transparent pixels (row by row) with the colour of the first opaque neighbour:
    // left, right, previous row, next row; alpha stays 0. Rows run from the first one.
    static void FixTransparency(std::vector<platform::Color32>& pixels, int width, int height);
    static bool TryAdjacent(platform::Color32& pixel, const platform::Color32& adjacent);

    // ---- text on labels ----
    // Sets the text and then calls the callback with none. Inline icons need the emoji text
    // component, which hands the callback itself once laid out.
    static void SetText(platform::Label* label, const std::string& text, bool isUseEmoji = false,
                        const std::function<void(void*)>& callback = nullptr, bool isClearEarlyEmoji = true,
                        bool isWaitOneFrame = false);
    static void SetStr(platform::Label* label, const std::string& text);
    // Reveals the text character by character at CommonValue::DoTextSpeed characters a second.
    static void ScrollText(platform::Label* label, const std::string& endValue,
                           std::function<void()> finish = nullptr);
    static void FadeInText(platform::Label* label, float duration, std::function<void()> finish = nullptr);
    static void FadeOutText(platform::Label* label, float duration, std::function<void()> finish = nullptr);

    // ---- collections ----
    template <class C>
    static auto GetLast(const C& list) {
        return list.back();
    }
    template <class C>
    static void RemoveLast(C& list) {
        if (!list.empty()) list.pop_back();
    }
    // The last element, removed; the type's default for an empty list.
    template <class C>
    static typename C::value_type Pop(C& list) {
        if (list.empty()) return typename C::value_type{};
        auto v = std::move(list.back());
        list.pop_back();
        return v;
    }
    // Draws no random number for zero or one element.
    template <class C>
    static typename C::value_type GetRandom(const C& list) {
        if (list.empty()) return typename C::value_type{};
        if (list.size() == 1) return list.front();
        return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class C>
    static C RemoveRandom(C& list, int count) {
        C out;
        for (int i = 0; i < count && !list.empty(); ++i) {
            auto at = list.begin() + platform::Random::Range(0, static_cast<int>(list.size()));
            out.push_back(std::move(*at));
            list.erase(at);
        }
        return out;
    }
    template <class C, class S>
    static void AddRangeNorepeatedly(C& target, const S& source) {
        for (const auto& v : source)
            if (std::find(target.begin(), target.end(), v) == target.end()) target.push_back(v);
    }
    template <class C, class F>
    static void InverseForEach(const C& list, F call) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) call(*it);
    }
    template <class C>
    static bool IsEachEqual(const C& list, const C* another) {
        if (!another || list.size() != another->size()) return false;
        return std::equal(list.begin(), list.end(), another->begin());
    }
    template <class C>
    static bool IsEachEqual(const C& list, const C& another) {
        return IsEachEqual(list, &another);
    }
    // Adds the key with the default first when it is missing.
    template <class D, class K, class V>
    static typename D::mapped_type& TryGet(D& dictionary, const K& key, V&& defaultValue) {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) it = dictionary.emplace(key, std::forward<V>(defaultValue)).first;
        return it->second;
    }
    // True when the key was already there.
    template <class D, class K, class V>
    static bool TrySet(D& dictionary, const K& key, V&& value) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) {
            it->second = std::forward<V>(value);
            return true;
        }
        dictionary.emplace(key, std::forward<V>(value));
        return false;
    }
    template <class D, class K, class V>
    static bool TryIncrease(D& dictionary, const K& key, V value) {
        auto it = dictionary.find(key);
        if (it != dictionary.end()) {
            it->second += value;
            return true;
        }
        dictionary.emplace(key, value);
        return false;
    }
    // ---- config values and plain values; every element converted, a new config value for each ----
    static std::vector<std::string> ToStringArray(const std::vector<std::shared_ptr<MyString>>& values);
    static std::vector<std::shared_ptr<MyString>> ToMyStringArray(const std::vector<std::string>& values);
    static std::vector<int> ToIntArray(const std::vector<std::shared_ptr<MyInt>>& values);
    static std::vector<std::shared_ptr<MyInt>> ToMyIntArray(const std::vector<int>& values);
    static std::vector<float> ToFloatArray(const std::vector<std::shared_ptr<MyFloat>>& values);
    static std::vector<std::shared_ptr<MyFloat>> ToMyFloatArray(const std::vector<float>& values);
    static void AddRange(std::vector<std::string>& textList,
                         const std::vector<std::shared_ptr<MyString>>& values);
    static void AddRange(std::vector<int>& intList, const std::vector<std::shared_ptr<MyInt>>& values);
    static void AddRange(std::vector<float>& floatList, const std::vector<std::shared_ptr<MyFloat>>& values);

    // The entry at a position of the dictionary's enumeration order.
    template <class D>
    static std::pair<typename D::key_type, typename D::mapped_type> At(const D& dictionary, int index) {
        int i = 0;
        for (const auto& kv : dictionary) {
            if (i == index) return {kv.first, kv.second};
            ++i;
        }
        throw std::out_of_range(fmt::format("Index is out of boundary of dictionary! Max index of dictionary "
                                            "is {0} and parameter index is {1}.",
                                            static_cast<int>(dictionary.size()) - 1, index));
    }
};
