#pragma once
// The event audio middleware: banks loaded by name, events posted by name on emitter objects,
// playing ids, states, switches and global parameters, and the listener. Every call is recorded in
// order with its frame and time, so a run without a device can be checked as well as heard.
//
// With an output, "Play_X" plays the event X of the sound project Assets/Audio/Events.json of the
// data folder (its file, whether it loops, the track a state or a switch chooses, and the layers a
// parameter turns up), or else Assets/Audio/X.wav (or .ogg) when it exists. "Stop_X", "Pause_X" and
// "Resume_X" act on every playing instance of X. The parameters "volume_main", "volume_sfx",
// "volume_voice" and "volume_music" (0 to 100) scale the groups.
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
    // One event of the sound project.
    struct Layer {
        std::string file;
        std::string rtpc;
        float max = 100;
    };
    struct Event {
        std::string file;
        SoundGroup group = SoundGroup::Sfx;
        bool loop = false;
        std::string state;   // a state group whose value picks a track
        std::string switchGroup;  // a switch group of the emitter whose value picks a track
        std::map<std::string, std::string> tracks;
        std::vector<Layer> layers;
    };
    struct Instance {
        std::string event;
        const GameObject* emitter = nullptr;
        std::string file;
        int handle = 0;
        std::vector<int> layers;  // output handles, one per layer of the event
    };
    struct PendingBank {
        std::string name;
        BankCallback done;
        int cookie;
        long long frame;
    };
    void Record(std::string op, std::string name, std::string value, const GameObject* target, PlayingID id);
    void ApplyVolumes();
    void LoadProject();
    const Event* EventOf(const std::string& name);
    std::string TrackOf(const Event& event, const GameObject* emitter) const;
    float LayerLevel(const Layer& layer) const;
    void Start(PlayingID id, const std::string& name, const GameObject* emitter);
    // Plays the track the states and switches choose now, when it is not what the instance plays.
    void Retrack(Instance& instance);
    void ActOnInstances(const std::string& verb, const std::string& name);

    std::vector<Call> m_calls;
    std::vector<PendingBank> m_pending;
    std::map<std::string, BankID> m_loaded;
    std::set<std::string> m_failing;
    std::map<PlayingID, Instance> m_playing;
    std::map<std::string, float> m_volumes;
    std::map<std::string, float> m_rtpcs;
    std::map<std::string, std::string> m_states;
    std::map<const GameObject*, std::map<std::string, std::string>> m_switches;
    std::map<std::string, Event> m_events;
    std::string m_projectOf;  // the data folder the project was read from
    std::set<std::string> m_reportedMissing;
    Weak<GameObject> m_listener;
    PlayingID m_nextID = 1;
};

}  // namespace platform::audio
