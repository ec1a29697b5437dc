/*
 * Keeps sound groups and playlists by name and turns play calls into timed entries in m_playing. A
 * play call is recorded, then Start picks a variation and queues an entry; nothing reaches the
 * output until Update, which runs once per frame after the routines. Update starts an entry when
 * its time has come, moves and fades it, and removes it when it ends or its followed object is
 * gone. Entries copy their settings from the group, except its master volume, which is looked up
 * each frame.
 */
#include "platform/audio/SoundPackage.h"

#include <algorithm>

#include "platform/audio/Playlists.h"
#include "platform/audio/SoundOutput.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"

namespace platform::audio {

namespace {
// The record of calls is read by tests, which look at a few frames: a long session keeps only the
// newer part of a few thousand calls instead of growing for hours.
constexpr std::size_t MaxCalls = 1 << 12;

double Now() {
    return Time::unscaledTimeAsDouble();
}
}  // namespace

// The static's initialiser runs once per process, so the frame hook is added on the first call
// only. The hook does nothing in a world that has no package.
SoundPackage& SoundPackage::Get() {
    static const bool hooked = (Engine::Get().AddFrameHook(FramePhase::AfterRoutines,
                                                           [] {
                                                               if (WorldState::Has<SoundPackage>())
                                                                   SoundPackage::Get().Update();
                                                           }),
                                true);
    (void)hooked;
    return WorldState::Of<SoundPackage>();
}

// The record holds at most 4096 calls: at that size the oldest 2048 go before the new one is
// added, which invalidates references into Calls().
void SoundPackage::Record(std::string op, std::string name, std::string value, const Transform* target,
                          Vector3 position) {
    // A full record drops its older half.
    if (m_calls.size() >= MaxCalls) m_calls.erase(m_calls.begin(), m_calls.begin() + MaxCalls / 2);
    m_calls.push_back({Time::frameCount(), Time::time(), std::move(op), std::move(name), std::move(value), target,
                       position});
}

std::vector<PackageCall> SoundPackage::CallsOf(const std::string& op) const {
    std::vector<PackageCall> out;
    for (const PackageCall& c : m_calls)
        if (c.op == op) out.push_back(c);
    return out;
}

void SoundPackage::CreateGroup(GroupSetting group) {
    Record("CreateGroup", group.name, fmt::format("{}", group.variations.size()));
    std::string name = group.name;
    m_groups.insert_or_assign(std::move(name), std::move(group));
}

void SoundPackage::RemoveGroup(const std::string& name) {
    if (!m_groups.erase(name)) return;
    Record("RemoveGroup", name);
    StopAllOfSound(name);
}

const GroupSetting* SoundPackage::Group(const std::string& name) const {
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : &it->second;
}

void SoundPackage::PlaySound(const std::string& group, float volume) {
    Record("PlaySound", group, fmt::format("{}", volume));
    Start(group, true, {}, nullptr, volume);
}

void SoundPackage::PlaySoundAtPosition(const std::string& group, Vector3 position, float volume) {
    Record("PlaySoundAtPosition", group, fmt::format("{}", volume), nullptr, position);
    Start(group, false, position, nullptr, volume);
}

// With a null transform the sound plays at the origin and is not marked as following, so Update
// does not take its target for lost.
void SoundPackage::PlaySoundFollowTransform(const std::string& group, Transform* follow, float volume) {
    Record("PlaySoundFollowTransform", group, fmt::format("{}", volume), follow,
           follow ? follow->position() : Vector3{});
    Start(group, false, follow ? follow->position() : Vector3{}, follow, volume);
}

// Weighted pick: a number below the total is reduced by each weight in turn until it drops below
// zero. With weights 1 and 3, a pick of 0 becomes -1 and takes the first; a pick of 2 becomes 1,
// then -2, and takes the second. Null means that no weight is above 0.
const VariationSetting* SoundPackage::Choose(const GroupSetting& group) const {
    int total = 0;
    for (const VariationSetting& v : group.variations) total += std::max(0, v.weight);
    if (total <= 0) return nullptr;
    int pick = Random::Range(0, total);
    for (const VariationSetting& v : group.variations) {
        pick -= std::max(0, v.weight);
        if (pick < 0) return &v;
    }
    return nullptr;
}

void SoundPackage::Start(const std::string& groupName, bool is2D, Vector3 position, Transform* follow, float volume) {
    auto it = m_groups.find(groupName);
    if (it == m_groups.end()) {
        // insert succeeds only the first time a name is seen, so a missing group played every
        // frame gives one record and one log line.
        if (m_reportedUnknown.insert(groupName).second) {
            Record("UnknownGroup", groupName);
            Log::Info(fmt::format("audio: there is no sound group \"{}\"; it plays nothing", groupName));
        }
        return;
    }
    const GroupSetting& group = it->second;
    const VariationSetting* v = Choose(group);
    if (!v) return;
    // The roll is 0 to 99, so a probability of 0 never plays and 100 skips the roll.
    if (v->probabilityToPlay < 100 && Random::Range(0, 100) >= v->probabilityToPlay) return;
    PlayingSound s;
    s.id = m_nextID++;
    s.group = groupName;
    s.variation = v->name;
    s.is2D = is2D || group.spatialMode == SpatialMode::TwoD;
    s.position = position;
    s.follow = Weak<Transform>(follow);
    s.following = follow != nullptr;
    s.volume = v->volume * volume;
    double silence = v->useIntroSilence ? Random::Range(v->introSilenceMin, v->introSilenceMax) : 0.0;
    s.startAt = Now() + std::max(0.0, silence);
    // A 3 second clip at pitch 1.5 counts as 2 seconds; the floor of 0.01 keeps a zero pitch from
    // dividing by zero.
    float length = v->clip ? v->clip->length() / std::max(0.01f, v->pitch) : 0.0f;
    if (v->loop && v->useCustomLooping) {
        // The upper bound is exclusive, hence the + 1: limits 2 and 4 give 2, 3 or 4 loops.
        // Without custom looping a loop leaves endAt at 0 and has no end of its own.
        int loops = Random::Range(v->minCustomLoops, std::max(v->minCustomLoops, v->maxCustomLoops) + 1);
        s.endAt = s.startAt + length * std::max(1, loops);
    } else if (!v->loop) {
        s.endAt = s.startAt + length;
    }
    if (v->useFades) {
        s.fadeIn = std::max(0.0f, v->fadeInTime);
        s.fadeOut = std::max(0.0f, v->fadeOutTime);
    }
    s.loop = v->loop;
    if (v->clip) s.path = v->clip->path();
    m_playing.push_back(std::move(s));
}

void SoundPackage::StopSound(PlayingSound& sound) {
    if (SoundOutput* out = Output(); out && sound.handle) out->Stop(sound.handle);
    sound.handle = 0;
}

void SoundPackage::StopAllOfSound(const std::string& group) {
    Record("StopAllOfSound", group);
    std::erase_if(m_playing, [&](PlayingSound& s) {
        if (s.group != group) return false;
        StopSound(s);
        return true;
    });
}

void SoundPackage::StopSoundGroupOfTransform(const Transform* transform, const std::string& group) {
    Record("StopSoundGroupOfTransform", group, {}, transform);
    std::erase_if(m_playing, [&](PlayingSound& s) {
        // A null transform must match nothing: sounds without a target also yield null from follow
        // and would be stopped.
        if (s.group != group || !transform || s.follow.Get() != transform) return false;
        StopSound(s);
        return true;
    });
}

void SoundPackage::StopAllSoundsOfTransform(const Transform* transform) {
    Record("StopAllSoundsOfTransform", {}, {}, transform);
    std::erase_if(m_playing, [&](PlayingSound& s) {
        if (!transform || s.follow.Get() != transform) return false;
        StopSound(s);
        return true;
    });
}

float SoundPackage::OutputVolume(float volume, float master) {
    return std::clamp(volume * master * AudioListener::volume(), 0.0f, 1.0f);
}

void SoundPackage::SetMasterVolume(float volume) {
    Record("SetMasterVolume", {}, fmt::format("{}", volume));
    m_masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundPackage::SetPlaylistMasterVolume(float volume) {
    Record("SetPlaylistMasterVolume", {}, fmt::format("{}", volume));
    m_playlistMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Songs are not in m_playing, so the controllers are told at once. ApplyVolume must not add or
    // remove controllers, as this walks the live list.
    for (PlaylistController* c : m_controllers) c->ApplyVolume();
}

bool SoundPackage::CreatePlaylist(const std::string& name, SongTransition transition) {
    if (m_playlists.count(name)) {
        Log::Error(fmt::format("audio: there is already a playlist named \"{}\"", name));
        return false;
    }
    Record("CreatePlaylist", name);
    m_playlists[name] = Playlist{name, transition, {}};
    return true;
}

const Playlist* SoundPackage::FindPlaylist(const std::string& name) const {
    auto it = m_playlists.find(name);
    return it == m_playlists.end() ? nullptr : &it->second;
}

void SoundPackage::AddSongToPlaylist(const std::string& playlist, SongSetting song) {
    auto it = m_playlists.find(playlist);
    if (it == m_playlists.end()) {
        Log::Error(fmt::format("audio: there is no playlist named \"{}\" to add a song to", playlist));
        return;
    }
    Record("AddSong", playlist, song.alias);
    it->second.songs.push_back(std::move(song));
}

// The first song in playlist order that matches in any of the three ways wins, so an earlier file
// name beats a later alias.
const SongSetting* SoundPackage::FindSong(const std::string& playlist, const std::string& id) const {
    const Playlist* list = FindPlaylist(playlist);
    if (!list) return nullptr;
    for (const SongSetting& s : list->songs)
        if (s.alias == id || s.songName == id || (s.clip && s.clip->name() == id)) return &s;
    return nullptr;
}

// The list does not own its controllers: one must be removed before it is destroyed. Adding one
// twice has no effect, so it is stepped once per frame.
void SoundPackage::AddController(PlaylistController* controller) {
    if (std::ranges::find(m_controllers, controller) == m_controllers.end()) m_controllers.push_back(controller);
}

void SoundPackage::RemoveController(PlaylistController* controller) {
    std::erase(m_controllers, controller);
}

void SoundPackage::Update() {
    const double now = Now();
    SoundOutput* out = Output();
    std::erase_if(m_playing, [&](PlayingSound& s) {
        if (s.endAt > 0 && now >= s.endAt) {
            StopSound(s);
            return true;
        }
        // The flag is needed because an empty follow also means a sound that never had a target.
        if (s.following && !s.follow) {  // the object it followed is gone
            StopSound(s);
            return true;
        }
        if (s.follow) s.position = s.follow->position();
        if (now < s.startAt) return false;
        if (!s.started) {
            s.started = true;
            // Starts at volume 0; SetVolume below gives the real level in the same pass, so a
            // fade-in has no loud first moment.
            if (out && !s.path.empty()) s.handle = out->Play(s.path, 0, SoundGroup::Engine, s.loop);
        }
        if (!out || !s.handle) return false;
        const GroupSetting* group = Group(s.group);
        float fade = 1;
        // Half a second into a 2 second fade-in the factor is 0.25. The smaller fade wins where
        // both overlap, and a sound with no end never fades out.
        if (s.fadeIn > 0) fade = std::min(fade, static_cast<float>((now - s.startAt) / s.fadeIn));
        if (s.fadeOut > 0 && s.endAt > 0) fade = std::min(fade, static_cast<float>((s.endAt - now) / s.fadeOut));
        float base = s.volume * (group ? group->groupMasterVolume : 1.0f) * std::clamp(fade, 0.0f, 1.0f);
        out->SetVolume(s.handle, OutputVolume(base, m_masterVolume));
        return false;
    });
    const float dt = Time::unscaledDeltaTime();
    // Walks a copy, so a Step that adds or removes a controller does not upset the loop.
    for (PlaylistController* c : std::vector<PlaylistController*>(m_controllers)) c->Step(dt);
}

}  // namespace platform::audio
