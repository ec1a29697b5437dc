/*
 * Implements independent helpers that keep no state between calls, though some read engine globals
 * such as the main camera, the mouse and the random source. Colouring is layered: GetStarsStr
 * picks a colour, ColorToHex turns it into digits and ColoredString wraps the text in a tag.
 * Reading members by path is layered too: each step is split into a name and arguments, read
 * through the field registry, and its result becomes the target of the next step. Cell conversions
 * and operator strings are handed on to CellConvert and OperatorString.
 */
#include "core/Util.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/ExtendFunc.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "data/CellConvert.h"
#include "data/OperatorString.h"

using platform::Vector2;
using platform::Vector3;

// ---- numbers ----

int Util::Float2Int(float value) { return CellConvert::Float2Int(value); }

int Util::RoundDownDivide(int a, int b) {
    if (b == 0) return 0;
    // Division truncates toward zero, so a negative a is first shifted by b - 1: -7 / 2 becomes -8
    // / 2 = -4, while -6 / 2 becomes -7 / 2 = -3 and stays exact.
    return a < 0 ? (a - b + 1) / b : a / b;
}

bool Util::IsPrimeNumber(int n) {
    if (n < 2) return false;
    // i is a long long so that i * i cannot overflow when n is near the int limit.
    for (long long i = 2; i * i <= n; ++i)
        if (n % i == 0) return false;
    return true;
}

bool Util::Probability(float chance) {
    // The ends are settled before the draw: with the <= below, a draw of exactly 0 would let a
    // chance of 0 succeed.
    if (chance <= 0 || platform::Mathf::Approximately(chance, 0)) return false;
    if (chance >= 1 || platform::Mathf::Approximately(chance, 1)) return true;
    return platform::Random::value() <= chance;
}

bool Util::Probability(int percentage) {
    if (percentage <= 0) return false;
    if (percentage >= 100) return true;
    // The upper bound is excluded, so 30 succeeds on the draws 0 to 29 out of 100.
    return platform::Random::Range(0, 100) < percentage;
}

std::pair<int, int> Util::ToHoursAndMinutes(float minutes) {
    if (minutes <= 0) return {0, 0};
    // Rounded to whole minutes before splitting, so 59.6 gives 1 hour 0 minutes and not 0 hours
    // 60.
    int m = platform::Mathf::RoundToInt(minutes);
    return {m / 60, m % 60};
}

std::string Util::GetPreZeroNum(int num, int posCount) {
    // Widened first because the lowest int has no positive counterpart in int.
    long long magnitude = std::llabs(static_cast<long long>(num));
    std::string digits = fmt::format("{}", magnitude);
    // posCount counts digits without the sign: -5 with 3 gives "-005". Longer numbers are not cut,
    // so 1234 with 3 stays "1234".
    if (static_cast<int>(digits.size()) < posCount)
        digits.insert(0, static_cast<size_t>(posCount) - digits.size(), '0');
    return num < 0 ? "-" + digits : digits;
}

Vector2 Util::GetRotatedCoordinate(float x, float y, float angle) {
    float a = angle * platform::Mathf::PI / 180.0f;
    // The angle is in degrees and turns from the x axis toward the y axis: (1, 0) by 90 gives
    // about (0, 1).
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

Vector3 Util::RotateAround(Vector3 position, Vector3 origin, Vector3 axis, float angle) {
    // The rotation acts on the offset from origin, which is then added back, so the distance to
    // origin is kept.
    return origin + platform::Quaternion::AngleAxis(angle, axis) * (position - origin);
}

int Util::GetApproximateWidth(float width) {
    // Rounds up to the next of three sizes: 65 gives 128. Anything above 128 gives 256, even
    // widths beyond 256.
    if (width <= 64) return 64;
    if (width <= 128) return 128;
    return 256;
}

Vector3 Util::GetApproximateScale(float realWidth, float approximateWidth) {
    // A real width of 96 against 128 gives a scale of 0.75 on all three axes.
    float s = realWidth / approximateWidth;
    return {s, s, s};
}

// ---- text and colour ----


platform::Color Util::HexToColor(std::string_view hex) { return CellConvert::HexToColor(hex); }

std::string Util::ColorToHex(platform::Color color) {
    // Channels beyond 0..1 (bright colours) are clamped so the text always has eight digits.
    auto q = [](float v) { return std::clamp(platform::Mathf::RoundToInt(v * 255.0f), 0, 255); };
    // Alpha comes last: opaque red gives "FF0000FF". There is no leading "#"; ColoredString adds
    // it.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", q(color.r), q(color.g), q(color.b), q(color.a));
}

std::string Util::ColoredString(std::string_view hexColor, std::string_view str) {
    // Without a colour the text stays untagged.
    if (hexColor.empty()) return std::string(str);
    if (hexColor.front() == '#') return fmt::format("<color={0}>{1}</color>", hexColor, str);
    return fmt::format("<color=#{0}>{1}</color>", hexColor, str);
}

std::string Util::ColoredString(platform::Color color, std::string_view str) {
    return ColoredString(ColorToHex(color), str);
}

std::string Util::GetEmojiText(std::string_view emoji) {
    // No icon id makes a token no emoji pattern takes: the player would read the bare brackets.
    if (emoji.empty()) return {};
    return fmt::format("[E:{0}]", emoji);
}

std::string Util::GetStarsStr(int stars, bool isColored) {
    if (stars <= 0) return {};
    std::string mark = TranslatedString::Get("Punctuation|Star")->ToString();
    std::string text;
    for (int i = 0; i < stars; ++i) text += mark;
    if (!isColored) return text;
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without the settings there are no colours to choose from, so the marks are returned plain.
    if (!settings) return text;
    platform::Color c =
        stars <= 2 ? settings->ColorGreen : (stars <= 4 ? settings->ColorBlue : settings->ColorRed);
    return ColoredString(c, text);
}

std::string Util::BracketString(std::string_view str) {
    return fmt::format("{0}{1}{2}", TranslatedString::Get("Punctuation|BracketLeft")->ToString(), str,
                       TranslatedString::Get("Punctuation|BracketRight")->ToString());
}

bool Util::IsValid(const std::shared_ptr<MyString>& value) {
    return value && value->IsValid();
}

bool Util::IsValid(const std::shared_ptr<TranslatedString>& value) {
    return value && value->IsValid();
}

bool Util::IsValid(const std::shared_ptr<TernaryBool>& value) {
    return value && value->TBool().has_value();
}

// ---- geometry ----

namespace {
// The angle is measured at the world origin from the positive x axis, not around the centre of the
// points, so points to be ordered around another centre must be made relative to it first. A point
// straight up gives 90, one straight down -90.
float ClockAngle(Vector3 p) {
    return Vector3::SignedAngle(Vector3::right(), p, Vector3::forward());
}

template <class T, class Pos>
void SortClockwise(std::vector<T>& items, bool isClockwise, Pos pos) {
    // A strict order: equal angles compare as equal (their order is unspecified).
    std::sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        // A negative difference puts a first. Swapping the operands reverses the order: angles
        // -90, 0, 90 run upward when not clockwise and 90, 0, -90 when clockwise.
        float diff =
            isClockwise ? ClockAngle(pos(b)) - ClockAngle(pos(a)) : ClockAngle(pos(a)) - ClockAngle(pos(b));
        return diff < 0;
    });
}
}  // namespace

void Util::GetPointsListOrderedByClockwise(std::vector<Vector3>& points, bool isClockwise) {
    SortClockwise(points, isClockwise, [](Vector3 p) { return p; });
}

void Util::GetTransformListOrderedByClockwise(std::vector<platform::Transform*>& transforms,
                                              bool isClockwise) {
    // The pointers must not be null: each one's position is read during the comparisons.
    SortClockwise(transforms, isClockwise, [](platform::Transform* t) { return t->position(); });
}

std::optional<platform::RaycastHit> Util::RaycastFromCamera(Vector3 screenPos, int layerMask) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return std::nullopt;
    // Hits farther than 100 units are not reported, whereas the overload without a mask sets no
    // distance limit.
    return platform::Physics::Raycast(cam->ScreenPointToRay(screenPos), 100.0f, layerMask);
}

std::optional<platform::RaycastHit> Util::RaycastFromCamera(Vector3 screenPos) {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) throw std::logic_error("RaycastFromCamera needs a main camera");
    constexpr int kDefaultRaycastLayers = ~(1 << 2);  // everything but "Ignore Raycast"
    return platform::Physics::Raycast(cam->ScreenPointToRay(screenPos), platform::Physics::Infinity,
                                      kDefaultRaycastLayers);
}

platform::GameObject* Util::GetOverUI() {
    // This query can have a side effect: it creates the master canvas when there is none, before
    // the event system is looked up.
    if (!platform::MasterCanvas::Get()) platform::MasterCanvas::Create();
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return nullptr;
    platform::Vector3 mouse = platform::Input::mousePosition();
    return events->RaycastFirst({mouse.x, mouse.y});
}

platform::Vector2 Util::GetContentSizeFitterSize(platform::RectTransform* rect) {
    if (!rect) return {};
    // Must come before the measuring, so that the sizes read below reflect the current content and
    // not an earlier layout.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    return {HandleSelfFittingAlongAxis(rect, 0), HandleSelfFittingAlongAxis(rect, 1)};
}

float Util::HandleSelfFittingAlongAxis(platform::RectTransform* rect, int axis) {
    using Fit = platform::ContentSizeFitter::FitMode;
    auto* fitter = rect->gameObject()->GetComponent<platform::ContentSizeFitter>();
    // Without a fitter the axis counts as unconstrained, and the rectangle's own sizeDelta is
    // returned.
    Fit mode = Fit::Unconstrained;
    if (fitter) mode = axis == 0 ? fitter->horizontalFit() : fitter->verticalFit();
    if (mode == Fit::PreferredSize) return platform::LayoutUtility::GetPreferredSize(rect, axis);
    if (mode == Fit::MinSize) return platform::LayoutUtility::GetMinSize(rect, axis);
    return axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y;
}

void Util::ClampItem(platform::RectTransform* item, platform::RectTransform* content,
                     platform::RectTransform* scrollView) {
    if (!item || !content || !scrollView) return;
    auto* scroll = scrollView->gameObject()->GetComponent<platform::ScrollRect>();
    if (!scroll) return;
    float viewH = scrollView->rect().height;
    float itemH = item->rect().height;
    float pivotY = item->pivot().y;
    float posY = item->anchoredPosition().y;
    float contentH = content->rect().height;
    float norm = scroll->verticalNormalizedPosition();
    // How far the view is scrolled down from the top of the content; a normalized position of 1 is
    // the top. Content 1000, view 400 and position 0.25 give 600 * 0.75 = 450.
    float offset = (contentH - viewH) * (1 - norm);
    // Distance from the content's top to the item's upper edge, with positions running negative
    // downward. An item of height 100, pivot 0.5 and y -300 gives 300 - 50 = 250; that is above an
    // offset of 450, so the content moves to 250.
    float top = -posY - itemH * (1 - pivotY);
    if (top < offset) {
        content->SetAnchoredPosition({0, top});
        return;
    }
    // Distance to the item's lower edge. The same item at y -900 gives 950, past the view's end at
    // 400 + 450 = 850, so the content moves to 950 - 400 = 550. An item already inside the view
    // moves nothing.
    float bottom = itemH * pivotY - posY;
    if (bottom > viewH + offset) content->SetAnchoredPosition({0, bottom - viewH});
}

// ---- members by name ----

namespace {
// An object held by value never counts as none, because its held type equals the registered type.
bool IsNone(const std::any& value) {
    if (!value.has_value()) return true;
    const TypeDesc* t = FieldRegistry::Get().Find(value.type());
    // A registered pointer form that holds no object.
    return t && t->isClass && std::type_index(value.type()) != t->type && !FieldRegistry::Get().RefOf(value);
}
}  // namespace

bool Util::GetValueAny(const std::any& target, std::string_view name, std::any& value,
                       const std::vector<std::string>& args) {
    ObjectRef ref = FieldRegistry::Get().RefOf(target);
    if (!ref) return false;
    const MemberDesc* m = ref.type->FindMember(name, true);
    if (!m) return false;
    std::any got;
    if (m->kind == MemberKind::Method) {
        std::vector<std::any> converted;
        converted.reserve(args.size());
        for (auto& a : args) converted.emplace_back(a);  // converted to each parameter type on the call
        got = ref.type->Invoke(ref.ptr, *m, converted);
    } else {
        got = ref.type->Get(ref.ptr, *m);
    }
    // The result goes through a local, so on every false return the caller's value is left as it
    // was.
    if (IsNone(got)) return false;
    value = std::move(got);
    return true;
}

bool Util::GetValueAny(const std::any& target, const std::vector<std::string>& path, std::any& value) {
    // Starts from the target itself, so an empty path succeeds and returns the target unchanged.
    std::any current = target;
    for (const std::string& step : path) {
        // A step is a name with optional arguments after bars: "Find|3" reads member Find with the
        // argument "3". Split returns at least one part, so front() and begin() + 1 are valid even
        // for an empty step.
        std::vector<std::string> parts = Split(step, '|');
        std::vector<std::string> args(parts.begin() + 1, parts.end());
        std::any next;
        if (!GetValueAny(current, parts.front(), next, args)) return false;
        current = std::move(next);
    }
    value = std::move(current);
    return true;
}

std::string Util::GetVariableNameByExpr(std::string_view expression) {
    size_t dot = expression.rfind('.');
    size_t arrow = expression.rfind("->");
    size_t cut = std::string_view::npos;
    // The cut goes behind whichever of "." and "->" comes last: in "a.b->Name" the dot gives 2 and
    // the arrow 5, so "Name" remains.
    if (dot != std::string_view::npos) cut = dot + 1;
    if (arrow != std::string_view::npos && (cut == std::string_view::npos || arrow + 2 > cut))
        cut = arrow + 2;
    if (cut == std::string_view::npos || cut >= expression.size())
        throw std::invalid_argument("not a member access: " + std::string(expression));
    std::string_view member = expression.substr(cut);
    // Refuses anything but a plain name after the cut, such as the call in "a.b()". The cast is
    // needed because isalnum is undefined for negative char values.
    for (char c : member)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            throw std::invalid_argument("not a member access: " + std::string(expression));
    return std::string(member);
}

std::string Util::FirstMemberName(const TypeDesc* type) {
    if (!type) return {};
    // Methods and unreadable members are passed over; a type with nothing else gives an empty
    // name, as a null type does.
    for (const MemberDesc* m : type->AllMembers())
        if (m->kind != MemberKind::Method && m->readable) return m->name;
    return {};
}

std::any Util::MyChangeType(const std::any& value, const TypeDesc& type, const std::string& id) {
    return CellConvert::MyChangeType(value, type, id);
}

int Util::GetDeltaNumber(std::string_view text, int number) { return OperatorString::GetDeltaNumber(text, number); }
float Util::GetDeltaNumber(std::string_view text, float number) {
    return OperatorString::GetDeltaNumber(text, number);
}
float Util::ReturnGetDeltaNumber(std::string_view text, float number) {
    return OperatorString::ReturnGetDeltaNumber(text, number);
}
float Util::GetDeltaNumberWithUnit(std::string_view text, float number) {
    return OperatorString::GetDeltaNumberWithUnit(text, number);
}
int Util::GetNextPrimeNumber(int num) { return OperatorString::GetNextPrimeNumber(num); }

// ---- regular expressions ----

void Util::RegexMatch(std::string_view input, std::string_view pattern,
                      const std::function<void(const platform::RegexMatch&)>& matchFunc) {
    // Returns before the pattern is used, so without a function a malformed pattern goes
    // unnoticed.
    if (!matchFunc) return;
    for (const auto& m : platform::Regex(pattern).Matches(input)) matchFunc(m);
}

platform::RegexMatch Util::RegexMatchFirst(std::string_view input, std::string_view pattern) {
    return platform::Regex(pattern).Match(input);
}

std::string Util::RegexReplace(std::string_view input, std::string_view pattern,
                               const platform::Regex::Evaluator& evaluator) {
    return platform::Regex(pattern).Replace(input, evaluator);
}

std::string Util::RegexReplace(std::string_view input, std::string_view pattern,
                               std::string_view replacement) {
    return platform::Regex(pattern).Replace(input, replacement);
}

std::vector<std::string> Util::Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    // Empty pieces are kept: "a||b" split at '|' gives "a", "" and "b", and an empty text gives
    // one empty piece. The result therefore always has one piece more than there are separators,
    // which the path form of GetValueAny relies on.
    for (;;) {
        size_t at = text.find(separator, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}
