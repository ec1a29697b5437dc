#include "platform/audio/Middleware.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"

namespace platform::audio {

namespace {
SoundOutput* g_output = nullptr;

// Bank ids are the hash of the name, as the bank files would give them.
BankID HashOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

SoundGroup GroupOf(const std::string& eventName) {
    if (eventName.find("music") != std::string::npos) return SoundGroup::Music;
    if (eventName.find("voice") != std::string::npos) return SoundGroup::Voice;
    return SoundGroup::Sfx;
}

constexpr std::size_t MaxCalls = 1 << 16;
}  // namespace

void SetOutput(SoundOutput* output) {
    g_output = output;
}

SoundOutput* Output() {
    return g_output;
}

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

void Middleware::Record(std::string op, std::string name, std::string value, const GameObject* target,
                        PlayingID id) {
    // A long run keeps the newer half; tests look at a few frames.
    if (m_calls.size() >= MaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + MaxCalls / 2);
    m_calls.push_back({Time::frameCount(), Time::time(), std::move(op), std::move(name), std::move(value), target, id});
}

std::vector<Call> Middleware::CallsOf(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : m_calls)
        if (c.op == op) out.push_back(c);
    return out;
}

void Middleware::LoadBank(const std::string& name, BankCallback done, int cookie) {
    Record("LoadBank", name, std::to_string(cookie), nullptr, 0);
    m_pending.push_back({name, std::move(done), cookie, Time::frameCount()});
}

void Middleware::Pump() {
    if (m_pending.empty()) return;
    long long now = Time::frameCount();
    std::vector<PendingBank> due;
    std::erase_if(m_pending, [&](PendingBank& p) {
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
            auto it = m_loaded.emplace(p.name, report.bankID).first;
            report.memory = &it->first;
            Log::Info(fmt::format("audio: sound bank \"{}\" loaded", p.name));
        }
        Record("BankLoaded", p.name, report.result == BankResult::Success ? "Success" : "Fail", nullptr, 0);
        if (p.done) p.done(report);
    }
}

void Middleware::UnloadBank(const std::string& name) {
    Record("UnloadBank", name, {}, nullptr, 0);
    m_loaded.erase(name);
}

std::string Middleware::SoundFileOf(const std::string& eventName) const {
    if (!eventName.starts_with("Play_")) return {};
    std::string base = Application::dataPath() + "/Assets/Audio/" + eventName.substr(5);
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"})
        if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
    return {};
}

PlayingID Middleware::PostEvent(const std::string& eventName, const GameObject* emitter) {
    PlayingID id = m_nextID++;
    Record("PostEvent", eventName, {}, emitter, id);
    SoundOutput* output = Output();
    if (!output || !eventName.starts_with("Play_")) return id;
    std::string file = SoundFileOf(eventName);
    if (file.empty()) {
        if (!m_reportedMissingFile)
            Log::Info(fmt::format("audio: no sound file Assets/Audio/{}.wav or .ogg; such events stay silent",
                                  eventName.substr(5)));
        m_reportedMissingFile = true;
        return id;
    }
    if (m_handles.size() > 256)
        std::erase_if(m_handles, [output](const auto& entry) { return !output->IsPlaying(entry.second); });
    if (int handle = output->Play(file, 1.0f, GroupOf(eventName), false)) m_handles[id] = handle;
    return id;
}

void Middleware::StopPlayingID(PlayingID id) {
    Record("StopPlayingID", {}, {}, nullptr, id);
    auto it = m_handles.find(id);
    if (it == m_handles.end()) return;
    if (SoundOutput* output = Output()) output->Stop(it->second);
    m_handles.erase(it);
}

void Middleware::SetState(const std::string& group, const std::string& state) {
    Record("SetState", group, state, nullptr, 0);
}

void Middleware::SetSwitch(const std::string& group, const std::string& state, const GameObject* emitter) {
    Record("SetSwitch", group, state, emitter, 0);
}

void Middleware::SetRTPCValue(const std::string& name, float value) {
    Record("SetRTPCValue", name, fmt::format("{}", value), nullptr, 0);
    if (!name.starts_with("volume_")) return;
    m_volumes[name] = value;
    ApplyVolumes();
}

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
    m_listener = Weak<GameObject>(object);
}

}  // namespace platform::audio
