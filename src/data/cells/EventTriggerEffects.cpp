/*
 * Reads event entries whose layout depends on the array length, and finds which entries of a list
 * belong to one event. EventMatches compares names once in its constructor and stores the answers
 * as bits, so later At calls for early entries are cheap. Those answers do not follow later
 * changes to the list.
 */
#include "data/cells/EventTriggerEffects.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void EventTriggerEffects::Reflect(ClassBuilder<EventTriggerEffects>& r) {
    REFLECT_FIELDS(r, EventName, Selector, Filter, Effects, Checker);
    r.Create(&EventTriggerEffects::__Create);
}
REGISTER_REFLECTED(EventTriggerEffects);

namespace {
std::vector<std::shared_ptr<EffectArray>> EffectsOf(const JsonStruct& element) {
    return CellConvert::MyChangeType<std::vector<std::shared_ptr<EffectArray>>>(element);
}
}  // namespace

std::shared_ptr<EventTriggerEffects> EventTriggerEffects::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<EventTriggerEffects>();
    const std::size_t count = info.Count();
    if (count > 0) v->EventName = MyString::__Create(info[0]);
    // Any other length names only the event, so the entry starts nothing.
    if (count == 4 || count == 5) {
        v->Selector = MyString::__Create(info[1]);
        v->Filter = MyString::__Create(info[2]);
        v->Effects = EffectsOf(info[3]);
        // The checker is last in both layouts, so its index moves with the length: 4 here, 2 in
        // the short form.
        if (count == 5) v->Checker = MyString::__Create(info[4]);
    } else if (count == 2 || count == 3) {
        v->Effects = EffectsOf(info[1]);
        if (count == 3) v->Checker = MyString::__Create(info[2]);
    }
    return v;
}

namespace {
// Equals the number of bits in m_first, so the two must change together.
constexpr std::size_t kJudged = 64;

// Null entries in the list match no event.
bool IsFor(const std::shared_ptr<EventTriggerEffects>& entry, std::string_view eventName) {
    return entry && MyString::TextIs(entry->EventName, eventName);
}
}  // namespace

EventMatches::EventMatches(const std::vector<std::shared_ptr<EventTriggerEffects>>& entries, std::string_view eventName)
    : m_entries(entries), m_eventName(eventName) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (IsFor(entries[i], eventName)) {
            ++m_count;
            // Shifting a 64-bit value by 64 or more is undefined, hence the guard; m_count still
            // includes later matches. Matches at 0 and 2 give bits 101, or 5, and a count of 2.
            if (i < kJudged) m_first |= std::uint64_t{1} << i;
        }
}

bool EventMatches::At(std::size_t index) const {
    // An index past the end of a short list finds an unset bit and returns false without touching
    // the list.
    if (index < kJudged) return (m_first >> index) & 1;
    return index < m_entries.size() && IsFor(m_entries[index], m_eventName);
}
