/*
 * Turns game calls into middleware events and remembers what it must be able to stop later. A
 * one-shot goes through PostPlayEvent and leaves no record, while a loop goes through Loop, which
 * files the playing ID and its object in TempLoopSounds under the bare event name. Sounds without
 * an object of their own first get a temporary emitter from Factory; a one-shot's is destroyed
 * after a configured time, a loop's when StopRecord ends it. Music runs apart from this on the
 * main scene's object, with PlayingMusicID as its state.
 */
#include "presentation/EventAudioManager.h"

#include "platform/text/Format.h"

#include "core/Factory.h"
#include "core/Logger.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/audio/Middleware.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"

namespace {
platform::audio::Middleware& Middleware() {
    return platform::audio::Middleware::Get();
}

// The member pointer picks which of the scene's weak objects to use. Without a scene, or once that
// object is gone, the result is null and the emitter is created with a null parent.
platform::Transform* LayerOf(platform::Weak<platform::GameObject> MainScene::* layer) {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* go = scene ? (scene->*layer).Get() : nullptr;
    return go ? go->transform() : nullptr;
}
}  // namespace

void EventAudioManager::LoadBank(const std::string& name, std::function<void()> finish) {
    Logger::PrintMsg("StartLoadBank: " + name);
    // The callback takes its own copy of the name, since the report can come after the caller's
    // string is gone.
    Middleware().LoadBank(
        name,
        [name, finish = std::move(finish)](const platform::audio::BankReport& report) {
            Logger::PrintMsg(fmt::format(
                "FinishLoadInitBank: {}    {}    {}    {}    {}", name, report.bankID, fmt::ptr(report.memory),
                report.result == platform::audio::BankResult::Success ? "Success" : "Fail", report.cookie));
            if (finish) finish();
        },
        -1);
}

void EventAudioManager::UnloadBank(const std::string& name) {
    Middleware().UnloadBank(name);
}

// Callers pass the bare name: "rain" posts "Play_rain". The same bare name is the key under which
// StopSound finds a loop.
std::uint32_t EventAudioManager::PostPlayEvent(const std::string& name, platform::GameObject* target) {
    return Middleware().PostEvent("Play_" + name, target);
}

void EventAudioManager::PlaySound(const std::string& name, platform::GameObject* target) {
    PostPlayEvent(name, target);
}

void EventAudioManager::PlaySoundLoop(const std::string& name, platform::GameObject* target) {
    Loop(name, target);
}

platform::GameObject* EventAudioManager::SpawnEmitterAt(platform::Vector3 position) {
    platform::Transform* t = Factory::Instance().Create(TempEmitterObjName, LayerOf(&MainScene::VFXLayer));
    if (!t) return nullptr;
    t->SetPosition(position);
    return t->gameObject();
}

// The emitter hangs under the listener at local zero, so it moves along with it and keeps no
// distance from it.
platform::GameObject* EventAudioManager::SpawnEmitterAtListener() {
    platform::Transform* t = Factory::Instance().Create(TempEmitterObjName, LayerOf(&MainScene::SoundListener));
    if (!t) return nullptr;
    t->SetLocalPosition({});
    return t->gameObject();
}

// Nothing is filed in TempLoopSounds here, so StopSound can't end such a sound early; the
// configured life has to cover its length.
void EventAudioManager::PlayOnTempEmitter(const std::string& name, platform::GameObject* emitter) {
    if (!emitter) return;
    PostPlayEvent(name, emitter);
    float life = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::EventAudioTimeOfAutoDestroySoundTarget);
    Factory::Instance().Destroy(emitter->transform(), life);
}

void EventAudioManager::PlaySound(const std::string& name, platform::Vector3 position) {
    PlayOnTempEmitter(name, SpawnEmitterAt(position));
}

void EventAudioManager::PlaySound2D(const std::string& name) {
    PlayOnTempEmitter(name, SpawnEmitterAtListener());
}

// Two calls with the same name and target add two records, and StopSound with that target ends
// both.
void EventAudioManager::Loop(const std::string& name, platform::GameObject* target) {
    std::uint32_t id = PostPlayEvent(name, target);
    TempLoopSounds[name].push_back({id, platform::Weak<platform::GameObject>(target)});
}

void EventAudioManager::PlaySoundLoop(const std::string& name, platform::Vector3 position) {
    if (platform::GameObject* emitter = SpawnEmitterAt(position)) Loop(name, emitter);
}

void EventAudioManager::PlaySound2DLoop(const std::string& name) {
    if (platform::GameObject* emitter = SpawnEmitterAtListener()) Loop(name, emitter);
}

// Stops one instance by its ID, so other sounds on the same object play on. The object is
// destroyed just when it is a temporary emitter; one supplied by a caller stays.
void EventAudioManager::StopRecord(TempEmitterTarget& record) {
    Middleware().StopPlayingID(record.PlayingID);
    if (platform::GameObject* go = record.Target.Get(); go && IsTempEmitterObj(go))
        Factory::Instance().Destroy(go->transform(), 0);
    record.Clear();
}

void EventAudioManager::StopSound(const std::string& name, platform::GameObject* target) {
    auto it = TempLoopSounds.find(name);
    if (it == TempLoopSounds.end()) return;
    std::vector<TempEmitterTarget>& list = it->second;
    if (!target) {
        for (TempEmitterTarget& record : list) StopRecord(record);
        list.clear();
        return;
    }
    // Walks from the back, because erasing entry i shifts just the entries after it, which have
    // been checked already.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].Target.Get() != target) continue;
        StopRecord(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EventAudioManager::StopAllSoundsOfTarget(platform::GameObject* target) {
    // Works on a copy of the keys, so the loop over names doesn't depend on the map while
    // StopSound works on it. A null target passes through and stops all recorded loops.
    std::vector<std::string> names;
    for (auto& [name, list] : TempLoopSounds) names.push_back(name);
    for (const std::string& name : names) StopSound(name, target);
}

bool EventAudioManager::IsTempEmitterObj(const platform::GameObject* object) const {
    // Compares the start of the name, so an object called "TempEmitterObj 2" counts as well. Other
    // objects must not begin with this text, or StopRecord would destroy them.
    return object && object->name().starts_with(TempEmitterObjName);
}

std::uint32_t EventAudioManager::PostOnMainScene(const std::string& event) {
    MainScene* scene = MainScene::Instance();
    return Middleware().PostEvent(event, scene ? scene->gameObject() : nullptr);
}

// The flags are tested in the order battle, back from battle, from main menu, and the first true
// one decides. With none set, the current music is stopped by its ID and the new one starts.
void EventAudioManager::PlayMusic(const std::string& name, bool isStrategyToBattle, bool isBattleToStrategy,
                                  bool isMainMenuToStrategy) {
    if (isStrategyToBattle) {
        // The map music is paused rather than stopped, so that the way back from battle can resume
        // it.
        PostPauseMapBGMEvent();
        PlayingMusicID = PostOnMainScene("Play_" + name);
        return;
    }
    if (isBattleToStrategy) {
        // If the music progress changed during the battle, the paused map music is stopped for
        // good and started afresh; otherwise it resumes. Either way the battle music ends first,
        // and name isn't used. Without save data the music resumes.
        if (SaveData::Data && SaveData::Data->IsLastMusicProgressStateChanged) {
            PostStopMapBGMEvent();
            StopCurrentPlayingMusic();
            PlayingMusicID = PostPlayMapBGMEvent();
        } else {
            StopCurrentPlayingMusic();
            PlayingMusicID = PostResumeMapBGMEvent();
        }
        return;
    }
    if (isMainMenuToStrategy) {
        PostStopMainMenuBGMEvent();
        PlayingMusicID = PostOnMainScene("Play_" + name);
        return;
    }
    StopCurrentPlayingMusic();
    PlayingMusicID = PostOnMainScene("Play_" + name);
}

void EventAudioManager::StopCurrentPlayingMusic() {
    if (PlayingMusicID) Middleware().StopPlayingID(*PlayingMusicID);
    // Emptying the ID makes a second call do nothing.
    PlayingMusicID.reset();
}

std::uint32_t EventAudioManager::PostPauseMapBGMEvent() {
    return PostOnMainScene("Pause_music_map");
}
std::uint32_t EventAudioManager::PostStopMapBGMEvent() {
    return PostOnMainScene("Stop_music_map");
}
std::uint32_t EventAudioManager::PostPlayMapBGMEvent() {
    return PostOnMainScene("Play_music_map");
}
std::uint32_t EventAudioManager::PostResumeMapBGMEvent() {
    return PostOnMainScene("Resume_music_map");
}
std::uint32_t EventAudioManager::PostStopMainMenuBGMEvent() {
    return PostOnMainScene("Stop_music_maintitle");
}

void EventAudioManager::SetState(const std::string& group, const std::string& state) {
    Middleware().SetState(group, state);
}

void EventAudioManager::SetSwitch(const std::string& group, const std::string& state, platform::GameObject* target) {
    Middleware().SetSwitch(group, state, target);
}

void EventAudioManager::SetRTPC(const std::string& name, float value) {
    Middleware().SetRTPCValue(name, value);
}
