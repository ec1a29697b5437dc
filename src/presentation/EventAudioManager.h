#pragma once
// The game's one contact with the event audio middleware: banks, events posted on emitter objects
// (temporary pooled emitters for sounds without an object of their own), the looping instances kept
// so that they can be stopped by event name and object, music changes, states, switches and
// parameters.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

class EventAudioManager : public Singleton<EventAudioManager> {
public:
    std::string TempEmitterObjName = "TempEmitterObj";

    struct TempEmitterTarget {
        std::uint32_t PlayingID = 0;
        platform::Weak<platform::GameObject> Target;
        void Clear() {
            PlayingID = 0;
            Target.Reset();
        }
    };
    // Event name (without "Play_") to its playing loops; a list once made stays.
    std::map<std::string, std::vector<TempEmitterTarget>> TempLoopSounds;
    std::optional<std::uint32_t> PlayingMusicID;

    // The callback runs once the middleware reports the bank, whatever the result.
    void LoadBank(const std::string& name, std::function<void()> finish);
    void UnloadBank(const std::string& name);

    std::uint32_t PostPlayEvent(const std::string& name, platform::GameObject* target);
    void PlaySound(const std::string& name, platform::GameObject* target);
    void PlaySoundLoop(const std::string& name, platform::GameObject* target);
    void PlaySound(const std::string& name, platform::Vector3 position);
    void PlaySoundLoop(const std::string& name, platform::Vector3 position);
    void PlaySound2D(const std::string& name);
    void PlaySound2DLoop(const std::string& name);
    // Without a target every loop of the event stops; with one, only those on the target.
    void StopSound(const std::string& name, platform::GameObject* target);
    void StopAllSoundsOfTarget(platform::GameObject* target);
    bool IsTempEmitterObj(const platform::GameObject* object) const;

    void PlayMusic(const std::string& name, bool isStrategyToBattle, bool isBattleToStrategy,
                   bool isMainMenuToStrategy);
    void StopCurrentPlayingMusic();
    std::uint32_t PostPauseMapBGMEvent();
    std::uint32_t PostStopMapBGMEvent();
    std::uint32_t PostPlayMapBGMEvent();
    std::uint32_t PostResumeMapBGMEvent();
    std::uint32_t PostStopMainMenuBGMEvent();

    void SetState(const std::string& group, const std::string& state);
    void SetSwitch(const std::string& group, const std::string& state, platform::GameObject* target);
    void SetRTPC(const std::string& name, float value);

private:
    friend class Singleton<EventAudioManager>;
    EventAudioManager() = default;
    platform::GameObject* SpawnEmitterAt(platform::Vector3 position);
    platform::GameObject* SpawnEmitterAtListener();
    void Loop(const std::string& name, platform::GameObject* target);
    // The emitter goes back to the pool after the auto-destroy time.
    void PlayOnTempEmitter(const std::string& name, platform::GameObject* emitter);
    std::uint32_t PostOnMainScene(const std::string& event);
    void StopRecord(TempEmitterTarget& record);
};
