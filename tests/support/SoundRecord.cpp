/*
 * Answers questions about sound by walking the call logs that SoundPackage and Middleware keep,
 * picking calls by operation name. The queries hold no state of their own and leave the logs
 * unchanged, so an answer covers what was logged since the last clearing. A test therefore calls
 * ClearSoundRecords before the action it wants to examine.
 */
#include "support/SoundRecord.h"

#include <algorithm>
#include <cstdlib>

#include "platform/audio/Middleware.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace testing_support {

using platform::audio::Middleware;
using platform::audio::SoundPackage;

void ClearSoundRecords() {
    SoundPackage::Get().ClearCalls();
    Middleware::Get().ClearCalls();
}

std::vector<std::string> PlayedSounds() {
    std::vector<std::string> out;
    for (const auto& c : SoundPackage::Get().Calls())
        if (c.op == "PlaySound" || c.op == "PlaySoundAtPosition" || c.op == "PlaySoundFollowTransform")
            out.push_back(c.name);
    return out;
}

// Replays starts and stops in log order: a start appends an entry, a later stop erases every entry
// it matches. Starting "a" on X and on Y, then stopping group "a" of X, leaves "a" on Y. A sound
// that simply plays out stays listed.
std::vector<SoundOnObject> SoundsOnObjects() {
    std::vector<SoundOnObject> on;
    // Follows the logged transform at query time, so that transform must still exist.
    auto objectOf = [](const platform::Transform* t) { return t ? t->gameObject() : nullptr; };
    for (const auto& c : SoundPackage::Get().Calls()) {
        if (c.op == "PlaySoundFollowTransform") on.push_back({c.name, objectOf(c.target)});
        else if (c.op == "StopAllOfSound")
            std::erase_if(on, [&](const SoundOnObject& s) { return s.ID == c.name; });
        else if (c.op == "StopSoundGroupOfTransform")
            std::erase_if(on, [&](const SoundOnObject& s) { return s.ID == c.name && s.Target == objectOf(c.target); });
        else if (c.op == "StopAllSoundsOfTransform")
            std::erase_if(on, [&](const SoundOnObject& s) { return s.Target == objectOf(c.target); });
    }
    return on;
}

std::vector<std::string> SoundsOn(const platform::GameObject* target) {
    std::vector<std::string> ids;
    for (const auto& s : SoundsOnObjects())
        if (s.Target == target) ids.push_back(s.ID);
    return ids;
}

std::vector<std::string> StoppedSounds() {
    std::vector<std::string> out;
    // Stops through StopAllSoundsOfTransform are not listed here, though SoundsOnObjects applies
    // them.
    for (const auto& c : SoundPackage::Get().Calls())
        if (c.op == "StopAllOfSound" || c.op == "StopSoundGroupOfTransform") out.push_back(c.name);
    return out;
}

std::string LastState(const std::string& group) {
    std::string value;
    for (const auto& c : Middleware::Get().Calls())
        if (c.op == "SetState" && c.name == group) value = c.value;
    return value;
}

std::string LastSwitch(const platform::GameObject* target, const std::string& group) {
    std::string value;
    for (const auto& c : Middleware::Get().Calls())
        if (c.op == "SetSwitch" && c.name == group && c.target == target) value = c.value;
    return value;
}

std::optional<float> LastRTPC(const std::string& name) {
    // The optional tells a parameter never set from one set to 0.
    std::optional<float> value;
    for (const auto& c : Middleware::Get().Calls())
        if (c.op == "SetRTPCValue" && c.name == name) value = std::strtof(c.value.c_str(), nullptr);
    return value;
}

int PostedCount(const std::string& eventName) {
    int n = 0;
    for (const auto& c : Middleware::Get().Calls())
        if (c.op == "PostEvent" && c.name == eventName) ++n;
    return n;
}

}  // namespace testing_support
