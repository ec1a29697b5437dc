#pragma once
// Stateless helpers every subsystem calls: validity tests, numbers, colours and rich-text colouring,
// probability tests, weighted random choice, shuffles and reorderings, small geometry, ray casts from
// the main camera, hand-card lookups, the weapon-visual layer rule, members by name (through the
// field registry) and thin regular-expression wrappers.
#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/regex/Regex.h"

namespace platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform
class Card;
class HexCell;
class MyInt;
class MyString;
class Player;
class TernaryBool;
class TranslatedString;

class Util {
public:
    using DictCompare = std::function<int(const std::any& key1, const std::any& key2)>;

    // ---- validity ----
    static bool IsValid(const std::string& text) { return !text.empty(); }
    static bool IsValid(std::string_view text) { return !text.empty(); }
    static bool IsValid(const char* text) { return text && *text; }
    // A config text that is present and not empty.
    static bool IsValid(const std::shared_ptr<MyString>& value);
    static bool IsValid(const std::shared_ptr<TranslatedString>& value);
    // Set to true or false (not unset).
    static bool IsValid(const std::shared_ptr<TernaryBool>& value);
    template <class C>
    requires requires(const C& c) { c.empty(); }
    static bool IsValid(const C& collection) { return !collection.empty(); }
    template <class C>
    requires requires(const C& c) { c.empty(); }
    static bool IsValid(const C* collection) { return collection && !collection->empty(); }

    // ---- numbers ----
    // The nearest integer toward zero, except that values within float tolerance below an integer
    // count as that integer (2.5 -> 2, -2.5 -> -2, 2.9999999 -> 3).
    static int Float2Int(float value);
    // Floor division for positive b; b = 0 gives 0.
    static int RoundDownDivide(int a, int b);
    static bool IsPrimeNumber(int n);
    static bool Probability(float chance);
    static bool Probability(int percentage);
    static std::pair<int, int> ToHoursAndMinutes(float minutes);
    static std::string GetPreZeroNum(int num, int posCount);
    static platform::Vector2 GetRotatedCoordinate(float x, float y, float angle);
    static platform::Vector3 RotateAround(platform::Vector3 position, platform::Vector3 origin,
                                          platform::Vector3 axis, float angle);
    static int GetApproximateWidth(float width);
    static platform::Vector3 GetApproximateScale(float realWidth, float approximateWidth);
    static bool IsApproximately(float a, float b) { return platform::Mathf::Approximately(a, b); }

    // ---- text and colour ----
    // Six or eight hex digits after an optional "#"; white for an empty text. Throws otherwise.
    static platform::Color HexToColor(std::string_view hex);
    static std::string ColorToHex(platform::Color color);
    static std::string ColoredString(std::string_view hexColor, std::string_view str);
    static std::string ColoredString(platform::Color color, std::string_view str);
    static std::string GetEmojiText(std::string_view emoji);
    // The star mark repeated; coloured green for 1-2, blue for 3-4 and red for 5 or more.
    static std::string GetStarsStr(int stars, bool isColored);
    // The text between the translated left and right brackets.
    static std::string BracketString(std::string_view str);

    // ---- random choice and collections ----
    // Weighted choice over items whose weight weightOf gives: an index in [0, n), or -1 for none.
    // With every weight 0 the first item is chosen.
    template <class C, class W>
    static int GetRandomIndexWithWeights(const C& items, W weightOf) {
        if (items.empty()) return -1;
        long long total = 0;
        for (const auto& it : items) total += weightOf(it);
        int r = platform::Random::Range(0, static_cast<int>(total));
        int index = 0;
        for (const auto& it : items) {
            int w = weightOf(it);
            if (r < w) return index;
            r -= w;
            ++index;
        }
        return 0;
    }
    // Weighted choice over pairs whose Int is the weight (a missing weight counts 0); none for an
    // empty list.
    template <class Pair>
    requires requires(const Pair& p) { p.Int; }
    static std::shared_ptr<Pair> GetRandomWithWeights(const std::vector<std::shared_ptr<Pair>>& pairs) {
        int i = GetRandomIndexWithWeights(pairs, [](const std::shared_ptr<Pair>& p) {
            return p && p->Int ? static_cast<int>(p->Int->Value()) : 0;
        });
        return i < 0 ? nullptr : pairs[static_cast<size_t>(i)];
    }
    // Weighted choice of a key of a dictionary (any range of key and integer-weight pairs, in its
    // enumeration order); the key type's default for an empty one.
    template <class Dict>
    static auto GetRandomWithWeights(const Dict& dictionary) {
        using Key = std::remove_cvref_t<decltype(dictionary.begin()->first)>;
        int i =
            GetRandomIndexWithWeights(dictionary, [](const auto& kv) { return static_cast<int>(kv.second); });
        if (i < 0) return Key{};
        auto it = dictionary.begin();
        std::advance(it, i);
        return Key(it->first);
    }

    // For i from 0 to n - 2 swaps i with a random j in [i, n).
    template <class C>
    static void Shuffle(C& list) {
        int n = static_cast<int>(std::size(list));
        for (int i = 0; i < n - 1; ++i) {
            int j = platform::Random::Range(i, n);
            if (i != j) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }
    template <class C>
    static void Reverse(C& list) {
        size_t n = std::size(list);
        for (size_t i = 0; i < n / 2; ++i) std::swap(list[i], list[n - 1 - i]);
    }
    template <class C>
    static void Inverse(C& array) {
        Reverse(array);
    }
    // Reorders an insertion-ordered dictionary by ascending key (or by compare on the keys); the
    // order of equal keys is unspecified.
    template <class Dict>
    static void DictionarySort(Dict& dictionary) {
        DictionarySortBy(dictionary, [](const auto& a, const auto& b) { return a < b; });
    }
    template <class Dict, class Compare>
    requires std::is_invocable_r_v<int, Compare, const typename Dict::value_type::first_type&,
                                   const typename Dict::value_type::first_type&>
    static void DictionarySort(Dict& dictionary, Compare compare) {
        DictionarySortBy(dictionary, [&](const auto& a, const auto& b) { return compare(a, b) < 0; });
    }
    template <class C>
    static C CopyDict(const C& d) {
        return d;
    }
    template <class C>
    static C CopyList(const C& d) {
        return d;
    }
    template <class C>
    static C CopyArray(const C& d) {
        return d;
    }
    template <class C>
    static C Recontain(const C& list) {
        return C(list.begin(), list.end());
    }
    // A typed dictionary from an untyped one; a key or value of another type throws.
    template <class K, class V>
    static std::vector<std::pair<K, V>> TransformDict(
        const std::vector<std::pair<std::any, std::any>>& dictionary) {
        std::vector<std::pair<K, V>> out;
        out.reserve(dictionary.size());
        for (auto& [k, v] : dictionary) {
            const K* key = std::any_cast<K>(&k);
            const V* value = std::any_cast<V>(&v);
            if (!key || !value)
                throw std::invalid_argument("TransformDict: an entry has another key or value type");
            out.emplace_back(*key, *value);
        }
        return out;
    }

    // ---- hand cards by index ----
    static std::vector<Card*> GetCardsInPlayerHandByIndexes(Player* player, const std::vector<int>& indexes,
                                                            int offset);
    static std::vector<Card*> GetCardsInPlayerHandByIndexes(
        Player* player, const std::vector<std::shared_ptr<MyInt>>& indexes, int offset);
    static Card* GetCardsInPlayerHandByIndex(Player* player, int index, int offset);

    // ---- geometry and ray casts ----
    static void GetPointsListOrderedByClockwise(std::vector<platform::Vector3>& points, bool isClockwise);
    static void GetTransformListOrderedByClockwise(std::vector<platform::Transform*>& transforms,
                                                   bool isClockwise);
    static std::optional<platform::RaycastHit> RaycastFromCamera(platform::Vector3 screenPos, int layerMask);
    // Throws when there is no main camera.
    static std::optional<platform::RaycastHit> RaycastFromCamera(platform::Vector3 screenPos);
    // The topmost interface element under the mouse, or none.
    static platform::GameObject* GetOverUI();

    // ---- interface layout ----
    // Rebuilds the layout of rect at once, then gives the size each axis's fit mode asks for.
    // Whether the interface rectangle holds the screen point, seen through the interface camera.
    static bool RectangleContainsScreenPoint(const platform::RectTransform* rect, platform::Vector2 pos);
    static platform::Vector2 GetContentSizeFitterSize(platform::RectTransform* rect);
    static float HandleSelfFittingAlongAxis(platform::RectTransform* rect, int axis);
    // Scrolls a vertical scroll view so that item is wholly visible.
    static void ClampItem(platform::RectTransform* item, platform::RectTransform* content,
                          platform::RectTransform* scrollView);

    // ---- weapon visuals near the fog ----
    static void SetLayerWithTwoPosition(platform::GameObject* object, platform::Vector3 startPos,
                                        platform::Vector3 endPos, HexCell* orStartCell = nullptr,
                                        HexCell* orTargetCell = nullptr);

    // ---- members by name (registered members readable from data only) ----
    // Reads the member `name` of the object a value holds (a method is called with args converted to
    // its parameter types). False when there is no such member or the value is none.
    static bool GetValueAny(const std::any& target, std::string_view name, std::any& value,
                            const std::vector<std::string>& args = {});
    static bool GetValueAny(const std::any& target, const std::vector<std::string>& path, std::any& value);
    template <class V, class T>
    static bool GetValue(T* target, std::string_view name, V& value,
                         const std::vector<std::string>& args = {}) {
        FieldRegistry::Get().Of<T>();
        std::any out;
        if (!GetValueAny(std::any(target), name, out, args)) return false;
        value = FieldRegistry::Get().ConvertTo<V>(out);
        return true;
    }
    template <class V, class T>
    static bool GetValue(T* target, const std::vector<std::string>& path, V& value) {
        FieldRegistry::Get().Of<T>();
        std::any out;
        if (!GetValueAny(std::any(target), path, out)) return false;
        value = FieldRegistry::Get().ConvertTo<V>(out);
        return true;
    }
    template <class V, class T>
    static bool GetValueWithFullStr(T* target, std::string_view text, V& value) {
        return GetValue(target, Split(text, '.'), value);
    }
    // The member named by a member-access expression's text ("a.b->Name" gives "Name"); anything
    // else throws. UTIL_NAMEOF(expr) checks the expression at build time and passes its text.
    static std::string GetVariableNameByExpr(std::string_view expression);
    // The name of the first field or property the registry lists for the item's type, in declared
    // order (a record of one member gives that member's name); empty when it lists none.
    template <class T>
    static std::string GetVariableName(const T&) {
        return FirstMemberName(FieldRegistry::Get().Of<T>());
    }

    // ---- cell conversion entry points (the rules are installed by the data layer) ----
    static std::any MyChangeType(const std::any& value, const TypeDesc& type, const std::string& id = "");
    template <class T>
    static T MyChangeType(const std::any& value) {
        return CellConvert::MyChangeType<T>(value);
    }
    // The element type of an array type; none for other types.
    static const TypeDesc* GetArrayElementType(const TypeDesc& type) { return CellConvert::GetArrayElementType(type); }

    // ---- operator strings ("*1.5", "Set3", "[a,b]"): the delta to add to a number ----
    static int GetDeltaNumber(std::string_view text, int number);
    static float GetDeltaNumber(std::string_view text, float number);
    static float ReturnGetDeltaNumber(std::string_view text, float number);
    static float GetDeltaNumberWithUnit(std::string_view text, float number);
    static int GetNextPrimeNumber(int num);

    // ---- regular expressions ----
    static void RegexMatch(std::string_view input, std::string_view pattern,
                           const std::function<void(const platform::RegexMatch&)>& matchFunc);
    static platform::RegexMatch RegexMatchFirst(std::string_view input, std::string_view pattern);
    static std::string RegexReplace(std::string_view input, std::string_view pattern,
                                    const platform::Regex::Evaluator& evaluator);
    static std::string RegexReplace(std::string_view input, std::string_view pattern,
                                    std::string_view replacement);

    static std::vector<std::string> Split(std::string_view text, char separator);

private:
    static std::string FirstMemberName(const TypeDesc* type);
    template <class Dict, class Less>
    static void DictionarySortBy(Dict& dictionary, Less less) {
        if (dictionary.begin() == dictionary.end()) return;
        std::vector<typename Dict::value_type> entries(dictionary.begin(), dictionary.end());
        std::sort(entries.begin(), entries.end(),
                  [&](const auto& a, const auto& b) { return less(a.first, b.first); });
        dictionary.clear();
        for (auto& e : entries) dictionary.insert(dictionary.end(), e);
    }
};

#define UTIL_NAMEOF(expr) ((void)sizeof(expr), ::Util::GetVariableNameByExpr(#expr))
