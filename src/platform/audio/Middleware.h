#pragma once
// The event audio middleware: banks loaded by name, events posted by name on emitter objects,
// playing ids, states, switches and global parameters, and the listener. Every call is recorded in
// order with its frame and time, so a run without a device can be checked as well as heard.
//
// With an output, "Play_X" plays Assets/Audio/X.wav (or .ogg) of the data folder when it exists;
// the parameters "volume_main", "volume_sfx", "volume_voice" and "volume_music" (0 to 100) scale it.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

namespace platform::audio {

using PlayingID = std::uint32_t;
using BankID = std::uint32_t;

enum class BankResult { Success = 1, Fail = 2 };

struct BankReport {
    BankID bankID = 0;
    const void* memory = nullptr;
    BankResult result = BankResult::Success;
    int cookie = 0;
};
using BankCallback = std::function<void(const BankReport&)>;

struct Call {
    long long frame = 0;
    float time = 0;
    std::string op;  // "LoadBank", "BankLoaded", "UnloadBank", "PostEvent", "StopPlayingID", "SetState",
                     // "SetSwitch", "SetRTPCValue", "SetListener"
    std::string name;
    std::string value;
    const GameObject* target = nullptr;
    PlayingID id = 0;
};

class Middleware {
public:
    static Middleware& Get();

    // The report comes on a later frame, whatever the result.
    void LoadBank(const std::string& name, BankCallback done, int cookie);
    void UnloadBank(const std::string& name);
    bool IsBankLoaded(const std::string& name) const { return m_loaded.count(name) > 0; }

    // Playing ids count from 1.
    PlayingID PostEvent(const std::string& eventName, const GameObject* emitter);
    void StopPlayingID(PlayingID id);
    void SetState(const std::string& group, const std::string& state);
    void SetSwitch(const std::string& group, const std::string& state, const GameObject* emitter);
    void SetRTPCValue(const std::string& name, float value);
    // The listener follows the object; none leaves it where it was.
    void SetListener(GameObject* object);
    const GameObject* Listener() const { return m_listener.Get(); }

    const std::vector<Call>& Calls() const { return m_calls; }
    std::vector<Call> CallsOf(const std::string& op) const;
    void ClearCalls() { m_calls.clear(); }
    // Test hook: loading this bank reports a failure.
    void FailBank(const std::string& name) { m_failing.insert(name); }

    // Engine side: reports the banks asked for before this frame.
    void Pump();

private:
    struct PendingBank {
        std::string name;
        BankCallback done;
        int cookie;
        long long frame;
    };
    void Record(std::string op, std::string name, std::string value, const GameObject* target, PlayingID id);
    void ApplyVolumes();
    std::string SoundFileOf(const std::string& eventName) const;

    std::vector<Call> m_calls;
    std::vector<PendingBank> m_pending;
    std::map<std::string, BankID> m_loaded;
    std::set<std::string> m_failing;
    std::map<PlayingID, int> m_handles;  // playing id to output handle
    std::map<std::string, float> m_volumes;
    Weak<GameObject> m_listener;
    PlayingID m_nextID = 1;
    bool m_reportedMissingFile = false;
};

}  // namespace platform::audio
