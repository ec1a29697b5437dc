#pragma once
// What the game asked of the sound-group package and the middleware, read back from their call
// records: the group sounds started (in 2D, at positions, on objects) and stopped, and the last
// state, switch and parameter values sent to the middleware.
#include <optional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace testing_support {

struct SoundOnObject {
    std::string ID;
    const platform::GameObject* Target = nullptr;
};

// Forgets every call so far.
void ClearSoundRecords();
// Group names of every package start, in order, whatever the placement.
std::vector<std::string> PlayedSounds();
// Starts that follow an object and have not been stopped since (on it, or everywhere), in order.
std::vector<SoundOnObject> SoundsOnObjects();
std::vector<std::string> SoundsOn(const platform::GameObject* target);
// Group names of the package's stops, in order.
std::vector<std::string> StoppedSounds();
// The last value sent to the middleware; empty or none when nothing was sent.
std::string LastState(const std::string& group);
std::string LastSwitch(const platform::GameObject* target, const std::string& group);
std::optional<float> LastRTPC(const std::string& name);
// Events posted to the middleware under this full name ("Play_x").
int PostedCount(const std::string& eventName);

}  // namespace testing_support
