#pragma once
// The sound service. Only its after-frame step is here so far: the per-frame record of played
// sounds, which keeps one sound from starting twice in a frame, is emptied every frame by the root.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

class SFXPlayer;
namespace platform {
class GameObject;
}

class AudioManager : public Singleton<AudioManager> {
public:
    // Sound ids started during the current frame.
    std::vector<std::string> SoundsPlayedInFrame;

    void LateUpdate();
    // Plays a sound row; a row already started this frame is not started again.
    void PlaySFX(const SFXPlayer& sfx);
    // A sound kept on a scene object (an emitter) until stopped there.
    struct SoundOnObject {
        std::string ID;
        const platform::GameObject* Target = nullptr;
    };
    std::vector<SoundOnObject> SoundsOnObjects;
    void PlaySFXOn(const SFXPlayer& sfx, const platform::GameObject* target);
    // Stops the row's sound on the object; the stops are noted by sound id.
    void StopSFXOn(const SFXPlayer& sfx, const platform::GameObject* target);
    std::vector<std::string> StoppedSFX;
    // Sets a sound switch on the object's emitter; the last value of each group is kept per object.
    void SetSwitch(const std::string& group, const std::string& value, platform::GameObject* target);
    std::map<const platform::GameObject*, std::map<std::string, std::string>> Switches;
    // Stops the story-prologue voices; counts the calls until the voices are played.
    void StopAllGuidePrologues() { ++GuidePrologueStops; }
    int GuidePrologueStops = 0;
    // Sets a middleware state group to a state; the last state of each group is kept.
    void SetState(const std::string& group, const std::string& state);
    std::map<std::string, std::string> States;
    // Sets a middleware global parameter; the last value of each is kept.
    void SetRTPC(const std::string& name, float value);
    std::map<std::string, float> RTPCs;
    // Starts a random music row of the list; the list last asked for is kept.
    void PlayBGM(const std::string& listName, bool isContinue, bool isStrategyToBattle, bool isBattleToStrategy,
                 bool isMainMenuToStrategy, float crossFadeTime) {
        (void)isContinue, (void)isStrategyToBattle, (void)isBattleToStrategy, (void)isMainMenuToStrategy,
            (void)crossFadeTime;
        CurrentBGMList = listName;
    }
    std::string CurrentBGMList;
    // Volumes 0 to 1; each also sets its middleware parameters to the volume times 100.
    void SetMainVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    float ListenerVolume = 1;
    float SoundGroupMasterVolume = 1;
    float PlaylistMasterVolume = 1;
    // Builds the music playlists once the sound banks are there. There is no playlist package in
    // this build, so it only records that the step ran.
    void AddPlayListFirst() { IsPlayListBuilt = true; }
    bool IsPlayListBuilt = false;

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;
};
