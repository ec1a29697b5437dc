#pragma once
// The developer start: "--stage IDS" on the command line makes a new run record from the shipped
// professions once the start-up is done and starts that stage, skipping the menus.
#include <string>
#include <vector>

namespace DeveloperStart {
// The stage ids after "--stage" (split at ","); empty when the argument is not given.
std::vector<std::string> StageIDsOf(const std::vector<std::string>& args);
// Runs the developer start when the command line asks for it.
void RunIfAsked();
}  // namespace DeveloperStart
