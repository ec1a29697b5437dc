#pragma once
// The run save and the profile checked against the tables, as the tables are checked at start-up:
// every id they hold must name a row. What a run cannot be played without refuses the run; what
// can go safely (a card with no row, an unknown item) is dropped or mended with one warning each.
#include <optional>
#include <string>

struct SaveDataStruct;
struct UserDataStruct;

namespace SaveCheck {

// The first fault that leaves a run unplayable: the field as the player is told it, the value it
// holds (empty for an empty field), and the error line naming file, record and field.
struct Refusal {
    std::string field;
    std::string value;
    std::string line;
};

// Mends `run` in place (one warning per mend) and returns the fault that refuses it, if any.
// `file` is the save's path, for the lines.
std::optional<Refusal> CheckRun(SaveDataStruct& run, const std::string& file);

// Mends `profile` in place, one warning per mend; a profile is never refused for its ids.
void MendProfile(UserDataStruct& profile, const std::string& file);

}  // namespace SaveCheck
