#pragma once
// The package's registry of sound groups and playlists, what is playing now, and the record of
// every call (see SoundGroups.h for how groups are made, Playlists.h for the music controllers).
// Group sounds and songs go to the output's engine group, scaled by the listener like engine
// audio sources, and by the package's master and playlist master volumes.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/SoundGroups.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform::audio {

class PlaylistController;

// A variation as the package keeps it once its group is made.
struct VariationSetting : VariationFields {
    std::string name;
};

struct GroupSetting {
    std::string name;
    std::string busName;
    float groupMasterVolume = 1;
    SpatialMode spatialMode = SpatialMode::ThreeD;
    std::vector<VariationSetting> variations;
};

// How a playlist goes from one song to the next.
enum class SongTransition { NewClipFromStart };

struct SongSetting {
    std::string alias;
    std::string songName;
    std::shared_ptr<AudioClip> clip;  // its file name is the resource name
    bool loop = false;
    float pitch = 1;
    float volume = 1;
};

struct Playlist {
    std::string name;
    SongTransition transition = SongTransition::NewClipFromStart;
    std::deque<SongSetting> songs;  // a song added later leaves the playing one in place
};

struct PackageCall {
    long long frame = 0;
    float time = 0;
    // "CreateGroup", "RemoveGroup", "PlaySound", "PlaySoundAtPosition", "PlaySoundFollowTransform",
    // "UnknownGroup", "StopAllOfSound", "StopSoundGroupOfTransform", "StopAllSoundsOfTransform",
    // "SetMasterVolume", "SetPlaylistMasterVolume", "CreatePlaylist", "AddSong", "StartPlaylist",
    // "SongStarted", "FadeToVolume", "PausePlaylist", "UnpausePlaylist", "StopPlaylist",
    // "SetPlaylistVolume"
    std::string op;
    std::string name;   // group, playlist or controller
    std::string value;  // variation, song or volume
    const Transform* target = nullptr;
    Vector3 position;
};

// A sound of a group that is playing (or waiting out its intro silence).
struct PlayingSound {
    int id = 0;
    std::string group;
    std::string variation;
    bool is2D = true;
    Vector3 position;
    Weak<Transform> follow;
    bool following = false;
    float volume = 1;  // the variation's volume times the caller's fraction
    double startAt = 0;  // unscaled time the clip starts (after the intro silence)
    double endAt = 0;    // unscaled time it ends; 0 while it loops for ever
    float fadeIn = 0;
    float fadeOut = 0;
    int handle = 0;
    bool started = false;
    std::string path;
    bool loop = false;
};

class SoundPackage {
public:
    static SoundPackage& Get();

    // ---- groups ----
    void CreateGroup(GroupSetting group);
    void RemoveGroup(const std::string& name);
    bool HasGroup(const std::string& name) const { return m_groups.count(name) > 0; }
    const GroupSetting* Group(const std::string& name) const;

    // Once, no handle; an unknown group plays nothing (logged once per name).
    void PlaySound(const std::string& group, float volume = 1);
    void PlaySoundAtPosition(const std::string& group, Vector3 position, float volume = 1);
    void PlaySoundFollowTransform(const std::string& group, Transform* follow, float volume = 1);
    void StopAllOfSound(const std::string& group);
    void StopSoundGroupOfTransform(const Transform* transform, const std::string& group);
    void StopAllSoundsOfTransform(const Transform* transform);
    const std::vector<PlayingSound>& Playing() const { return m_playing; }

    float masterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float volume);
    float playlistMasterVolume() const { return m_playlistMasterVolume; }
    void SetPlaylistMasterVolume(float volume);

    // ---- playlists ----
    // A duplicate name is an error line and changes nothing.
    bool CreatePlaylist(const std::string& name, SongTransition transition);
    bool HasPlaylist(const std::string& name) const { return m_playlists.count(name) > 0; }
    const Playlist* FindPlaylist(const std::string& name) const;
    void AddSongToPlaylist(const std::string& playlist, SongSetting song);
    // The song whose alias, song name or file name is `id`.
    const SongSetting* FindSong(const std::string& playlist, const std::string& id) const;

    const std::vector<PackageCall>& Calls() const { return m_calls; }
    std::vector<PackageCall> CallsOf(const std::string& op) const;
    void ClearCalls() { m_calls.clear(); }
    void Record(std::string op, std::string name, std::string value = {}, const Transform* target = nullptr,
                Vector3 position = {});

    // Engine side, once a frame: starts, follows, fades and ends sounds, and drives the controllers.
    void Update();
    void AddController(PlaylistController* controller);
    void RemoveController(PlaylistController* controller);
    // The output volume of a sound at `volume` under the listener and a master volume.
    static float OutputVolume(float volume, float master);

private:
    void Start(const std::string& group, bool is2D, Vector3 position, Transform* follow, float volume);
    const VariationSetting* Choose(const GroupSetting& group) const;
    void StopSound(PlayingSound& sound);

    std::map<std::string, GroupSetting> m_groups;
    std::map<std::string, Playlist> m_playlists;
    std::set<std::string> m_reportedUnknown;
    std::vector<PlayingSound> m_playing;
    std::vector<PlaylistController*> m_controllers;
    std::vector<PackageCall> m_calls;
    float m_masterVolume = 1;
    float m_playlistMasterVolume = 1;
    int m_nextID = 1;
};

}  // namespace platform::audio
