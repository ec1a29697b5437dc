/*
 * Plays named sound events through a replaceable output and keeps a record of the calls made.
 * PostEvent reads the action from the name's prefix, EventOf finds the event's description, and
 * Start plays its files and remembers the handles under a playing id. States, switches and RTPC
 * values are stored first and read when a sound starts; setting one also updates the sounds
 * already running. Banks finish loading in Pump, in a later frame than the request. Without an
 * output, calls are still recorded and values stored, but nothing plays.
 */
#include "platform/audio/Middleware.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "platform/json/JsonNode.h"
#include "platform/text/Format.h"

namespace platform::audio {

namespace {
// Not owned; null means silence. Whoever sets it must clear or replace it before destroying the
// object.
SoundOutput* g_output = nullptr;

// Bank ids are the hash of the name, as the bank files would give them.
BankID HashOf(const std::string& name) {
    // Bytes are taken as unsigned, so a name outside ASCII gives the same id whether or not the
    // platform's char is signed. The multiplication wraps at 32 bits.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Only lower-case words match, and "music" is looked for first, so a name containing both words
// goes to Music.
SoundGroup GroupOf(const std::string& eventName) {
    if (eventName.find("music") != std::string::npos) return SoundGroup::Music;
    if (eventName.find("voice") != std::string::npos) return SoundGroup::Voice;
    return SoundGroup::Sfx;
}

// The record of calls is read by tests, which look at a few frames: a long session keeps only the
// newer part of a few thousand calls instead of growing for hours.
constexpr std::size_t MaxCalls = 1 << 12;
}  // namespace

void SetOutput(SoundOutput* output) {
    g_output = output;
}

SoundOutput* Output() {
    return g_output;
}

// The static makes the frame hook register once, however many worlds follow. The hook asks Has
// first, so that it does not create a Middleware in a world that never used one.
Middleware& Middleware::Get() {
    static const bool hooked = (Engine::Get().AddFrameHook(FramePhase::BeforeUpdate,
                                                           [] {
                                                               if (WorldState::Has<Middleware>())
                                                                   Middleware::Get().Pump();
                                                           }),
                                true);
    (void)hooked;
    return WorldState::Of<Middleware>();
}

// With 4096 calls recorded, the oldest 2048 go and the new one makes 2049. Positions in the record
// are therefore not stable over a long session.
void Middleware::Record(std::string op, std::string name, std::string value, const GameObject* target,
                        PlayingID id) {
    // A full record drops its older half.
    if (m_calls.size() >= MaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + MaxCalls / 2);
    m_calls.push_back({Time::frameCount(), Time::time(), std::move(op), std::move(name), std::move(value), target, id});
}

std::vector<Call> Middleware::CallsOf(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.op == op) out.push_back(c);
    return out;
}

// Only queues the request. The callback runs from Pump, for a failure as well as a success.
void Middleware::LoadBank(const std::string& name, BankCallback done, int cookie) {
    Record("LoadBank", name, std::to_string(cookie), nullptr, 0);
    m_pending.push_back({name, std::move(done), cookie, Time::frameCount()});
}

void Middleware::Pump() {
    if (m_pending.empty()) return;
    long long now = Time::frameCount();
    std::vector<PendingBank> due;
    // Due requests are moved out before any callback runs, because a callback may call LoadBank
    // and so change m_pending.
    std::erase_if(m_pending, [&](PendingBank& p) {
        // A request made in frame 10 waits while the frame is still 10 and is due in frame 11.
        if (p.frame >= now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (PendingBank& p : due) {
        BankReport report;
        report.bankID = HashOf(p.name);
        report.cookie = p.cookie;
        if (m_failing.count(p.name)) {
            report.result = BankResult::Fail;
            Log::Warning(fmt::format("audio: the sound bank \"{}\" could not be loaded", p.name));
        } else {
            // For a bank already loaded, emplace keeps the old entry and returns it, so loading
            // twice leaves one entry.
            auto it = m_loaded.emplace(p.name, report.bankID).first;
            // Points at the name stored in m_loaded, so it is valid only until UnloadBank erases
            // that entry.
            report.memory = &it->first;
            Log::Info(fmt::format("audio: sound bank \"{}\" loaded", p.name));
        }
        Record("BankLoaded", p.name, report.result == BankResult::Success ? "Success" : "Fail", nullptr, 0);
        // Called after the record is written, so calls made by the callback appear after
        // "BankLoaded".
        if (p.done) p.done(report);
    }
}

// Only forgets the bank: running sounds go on, and a request still pending is carried out by Pump
// later.
void Middleware::UnloadBank(const std::string& name) {
    Record("UnloadBank", name, {}, nullptr, 0);
    m_loaded.erase(name);
}

void Middleware::LoadProject() {
    const std::string data = Application::dataPath();
    if (data == m_projectOf) return;
    // Remembered before reading, so a missing or broken project file is not tried again in each
    // call but only when the data path changes.
    m_projectOf = data;
    // Also drops the entries EventOf added for files of the previous path.
    m_events.clear();
    const std::string folder = data + "/Assets/Audio/";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder + "Events.json", ec)) return;
    JsonParseResult parsed = JsonNode::ParseFile(folder + "Events.json");
    if (!parsed.Ok()) {
        Log::Warning("audio: the sound project cannot be read: " + parsed.error->ToString());
        return;
    }
    for (const JsonMember& m : parsed.root.Members()) {
        const JsonNode& e = m.value;
        Event event;
        event.file = e["File"].AsString();
        const std::string bus = e["Bus"].AsString();
        // A bus that is neither music nor voice, or is left out, falls to Sfx.
        event.group = bus == "music" ? SoundGroup::Music : bus == "voice" ? SoundGroup::Voice : SoundGroup::Sfx;
        event.loop = e["Loop"].AsBool();
        event.state = e["State"].AsString();
        event.switchGroup = e["Switch"].AsString();
        // Tracks map a state or switch value to the file to play for it; TrackOf does the lookup.
        for (const JsonMember& t : e["Tracks"].Members()) event.tracks[t.key] = t.value.AsString();
        for (const JsonNode& l : e["Layers"].Items())
            event.layers.push_back({l["File"].AsString(), l["RTPC"].AsString(), l["Max"].AsFloat(100)});
        m_events[m.key] = std::move(event);
    }
}

// The pointer leads into m_events, which is cleared when the data path changes, so it is for
// immediate use and not for keeping.
const Middleware::Event* Middleware::EventOf(const std::string& name) {
    LoadProject();
    auto it = m_events.find(name);
    if (it != m_events.end()) return &it->second;
    // Outside the project an event plays its own file, once.
    std::string base = m_projectOf + "/Assets/Audio/" + name;
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"})
        if (std::filesystem::is_regular_file(base + ext, ec)) {
            // Stored so that the disk is asked only once for a file that was found. A .wav is
            // preferred to an .ogg of the same name. A name without a file is not stored and is
            // looked for again next time.
            Event& e = m_events[name];
            e.file = name + ext;
            e.group = GroupOf(name);
            return &e;
        }
    return nullptr;
}

// The emitter's own switch comes before the global state, and the event's File is the fallback. A
// value without a track falls through: with tracks for "wood" only, a switch set to "stone" goes
// on to the state and then to File.
std::string Middleware::TrackOf(const Event& event, const GameObject* emitter) const {
    if (!event.switchGroup.empty()) {
        auto on = m_switches.find(emitter);
        if (on != m_switches.end())
            if (auto v = on->second.find(event.switchGroup); v != on->second.end())
                if (auto t = event.tracks.find(v->second); t != event.tracks.end()) return t->second;
    }
    if (!event.state.empty())
        if (auto v = m_states.find(event.state); v != m_states.end())
            if (auto t = event.tracks.find(v->second); t != event.tracks.end()) return t->second;
    return event.file;
}

// Scales the value to 0..1: 30 with a maximum of 60 gives 0.5, and 90 gives 1. A value never set,
// or a maximum of 0 or less, gives 0.
float Middleware::LayerLevel(const Layer& layer) const {
    auto it = m_rtpcs.find(layer.rtpc);
    float v = it == m_rtpcs.end() || layer.max <= 0 ? 0.0f : it->second / layer.max;
    return v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
}

// Needs an output; PostEvent checks for it before calling.
void Middleware::Start(PlayingID id, const std::string& name, const GameObject* emitter) {
    SoundOutput* output = Output();
    const Event* event = EventOf(name);
    if (!event) {
        // Warns once per name, since a missing sound may be posted again and again.
        if (m_reportedMissing.insert(name).second)
            Log::Warning(fmt::format("audio: no sound file Assets/Audio/{}.wav or .ogg; the event stays silent", name));
        return;
    }
    if (event->file.empty()) return;  // a control event of the project
    // A sound that ends by itself leaves its entry behind. The finished ones are swept out only
    // when more than 256 have gathered, which keeps ordinary starts cheap.
    if (m_playing.size() > 256)
        std::erase_if(m_playing, [output](const auto& entry) { return !output->IsPlaying(entry.second.handle); });
    const std::string folder = m_projectOf + "/Assets/Audio/";
    Instance instance{name, emitter, TrackOf(*event, emitter), 0, {}};
    instance.handle = output->Play(folder + instance.file, 1.0f, event->group, event->loop);
    // Without a handle nothing is stored and no layer is started.
    if (!instance.handle) return;
    // Layers start even at level 0, so that SetRTPCValue can fade them in later. Their order
    // matches the event's list, and SetRTPCValue relies on that.
    for (const Layer& layer : event->layers)
        instance.layers.push_back(output->Play(folder + layer.file, LayerLevel(layer), event->group, event->loop));
    m_playing[id] = std::move(instance);
}

// Only a loop that is still playing changes its file; a one-shot sound runs to its end with the
// old one.
void Middleware::Retrack(Instance& instance) {
    SoundOutput* output = Output();
    const Event* event = EventOf(instance.event);
    if (!output || !event || !event->loop || !output->IsPlaying(instance.handle)) return;
    std::string file = TrackOf(*event, instance.emitter);
    // The same file goes on playing, so setting a state again does not restart the music.
    if (file == instance.file) return;
    // Only the main sound is replaced and its layers play on. The new handle goes into the same
    // entry, so the caller's playing id stays good.
    output->Stop(instance.handle);
    instance.file = file;
    instance.handle = output->Play(m_projectOf + "/Assets/Audio/" + file, 1.0f, event->group, true);
}

// Acts on all instances of the event, whichever object posted them.
void Middleware::ActOnInstances(const std::string& verb, const std::string& name) {
    SoundOutput* output = Output();
    if (!output) return;
    for (auto it = m_playing.begin(); it != m_playing.end();) {
        Instance& i = it->second;
        if (i.event != name) {
            ++it;
            continue;
        }
        // The layers follow the main sound, or they would play on alone after a stop.
        std::vector<int> handles = i.layers;
        handles.push_back(i.handle);
        for (int h : handles) {
            if (verb == "Stop") output->Stop(h);
            else if (verb == "Pause") output->Pause(h);
            else output->Resume(h);
        }
        // Erasing gives the next iterator; a paused or resumed entry stays, so it can be acted on
        // again.
        it = verb == "Stop" ? m_playing.erase(it) : std::next(it);
    }
}

// "Play_Click" starts the event "Click" and "Stop_Click" stops its instances. Other names are only
// recorded. The caller gets a new id in each case, even when nothing sounds.
PlayingID Middleware::PostEvent(const std::string& eventName, const GameObject* emitter) {
    PlayingID id = m_nextID++;
    Record("PostEvent", eventName, {}, emitter, id);
    if (!Output()) return id;
    if (eventName.starts_with("Play_")) {
        Start(id, eventName.substr(5), emitter);
        return id;
    }
    for (const char* verb : {"Stop", "Pause", "Resume"})
        if (eventName.starts_with(std::string(verb) + "_"))
            ActOnInstances(verb, eventName.substr(std::string(verb).size() + 1));
    return id;
}

// An unknown id changes nothing but the record. The entry goes even when no output is left to stop
// it.
void Middleware::StopPlayingID(PlayingID id) {
    Record("StopPlayingID", {}, {}, nullptr, id);
    auto it = m_playing.find(id);
    if (it == m_playing.end()) return;
    if (SoundOutput* output = Output()) {
        output->Stop(it->second.handle);
        for (int h : it->second.layers) output->Stop(h);
    }
    m_playing.erase(it);
}

void Middleware::SetState(const std::string& group, const std::string& state) {
    Record("SetState", group, state, nullptr, 0);
    // Stored before the loop, because Retrack reads it through TrackOf; sounds started later find
    // it there too.
    m_states[group] = state;
    for (auto& [id, instance] : m_playing)
        if (const Event* e = EventOf(instance.event); e && e->state == group) Retrack(instance);
}

void Middleware::SetSwitch(const std::string& group, const std::string& state, const GameObject* emitter) {
    Record("SetSwitch", group, state, emitter, 0);
    // Switches belong to one emitter, and null is a key like any other. Only that emitter's sounds
    // using this group are changed.
    m_switches[emitter][group] = state;
    for (auto& [id, instance] : m_playing)
        if (const Event* e = EventOf(instance.event); e && instance.emitter == emitter && e->switchGroup == group)
            Retrack(instance);
}

void Middleware::SetRTPCValue(const std::string& name, float value) {
    Record("SetRTPCValue", name, fmt::format("{}", value), nullptr, 0);
    // Names beginning with "volume_" set group volumes and never reach the layers.
    if (name.starts_with("volume_")) {
        m_volumes[name] = value;
        ApplyVolumes();
        return;
    }
    m_rtpcs[name] = value;
    SoundOutput* output = Output();
    if (!output) return;
    for (auto& [id, instance] : m_playing) {
        const Event* e = EventOf(instance.event);
        if (!e) continue;
        // Bounded by both lists, since the instance's handles were made when it started and the
        // event is looked up anew.
        for (std::size_t i = 0; i < e->layers.size() && i < instance.layers.size(); ++i)
            if (e->layers[i].rtpc == name) output->SetVolume(instance.layers[i], LayerLevel(e->layers[i]));
    }
}

// Settings run from 0 to 100, and one never set counts as 100. With main at 50 and sfx at 80 the
// group gets 0.5 * 0.8 = 0.4. All three groups are set each time, because the main volume affects
// each of them.
void Middleware::ApplyVolumes() {
    SoundOutput* output = Output();
    if (!output) return;
    auto level = [this](const char* name) {
        auto it = m_volumes.find(name);
        float v = it == m_volumes.end() ? 100.0f : it->second;
        return v < 0 ? 0.0f : (v > 100 ? 1.0f : v / 100.0f);
    };
    float main = level("volume_main");
    output->SetGroupVolume(SoundGroup::Sfx, main * level("volume_sfx"));
    output->SetGroupVolume(SoundGroup::Voice, main * level("volume_voice"));
    output->SetGroupVolume(SoundGroup::Music, main * level("volume_music"));
}

void Middleware::SetListener(GameObject* object) {
    Record("SetListener", {}, {}, object, 0);
    // Held weakly, so the listener's lifetime stays with its owner.
    m_listener = Weak<GameObject>(object);
}

}  // namespace platform::audio
