#pragma once
// How a card's effect list runs when it is played; card rows name the type by text.
#include <string>

enum class ECardEffectsExecuteType : int {
    Parallel = 0,
    Sequence = 1,
    Individual = 2,
};

// An empty text is Parallel; false for a text that names no type, leaving `type` as it was.
inline bool TryParseECardEffectsExecuteType(const std::string& text, ECardEffectsExecuteType& type) {
    static constexpr struct {
        const char* name;
        ECardEffectsExecuteType value;
    } names[] = {{"", ECardEffectsExecuteType::Parallel},
                 {"Parallel", ECardEffectsExecuteType::Parallel},
                 {"Sequence", ECardEffectsExecuteType::Sequence},
                 {"Individual", ECardEffectsExecuteType::Individual}};
    for (const auto& entry : names)
        if (text == entry.name) {
            type = entry.value;
            return true;
        }
    return false;
}
