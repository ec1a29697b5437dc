#pragma once
// Running the game program as a player or a script would, with a time limit, and reading its output.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1;      // the exit status; -1 when it did not exit by itself
    bool timedOut = false;
    bool signalled = false;  // ended by a signal (an abort, for instance)
    std::string output;   // standard output and error together
};

// Runs `program` with `args`; after `seconds` the program is killed and the run counts as timed out.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, int seconds);

// Some line of `output` holds every one of `texts`.
bool HasLine(const std::string& output, const std::vector<std::string>& texts);

// A copy of a data folder into `to` (which exists), for a test to spoil.
void CopyData(const std::filesystem::path& from, const std::filesystem::path& to);
// A whole file as it is; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);
// Replaces a file's contents.
void WriteText(const std::filesystem::path& path, const std::string& text);

#ifdef GAME_SOURCE_DIR
// The data folder the game ships with.
inline const std::string kShippedData = std::string(GAME_SOURCE_DIR) + "/gamedata/Data";
#endif

}  // namespace testing_support
