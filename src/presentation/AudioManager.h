#pragma once
// The one service through which the game plays sound. Each sound is a row of ConfigSFX: the router
// sends it to the event audio middleware or to the sound-group package (building the package's
// groups and playlists from the rows on first use), caps how often one package sound starts in a
// frame, switches and cross-fades the music, and passes volumes, states, switches and parameters on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class ConfigSFX;
class ItemConfigGlobalSetting;
class ItemConfigSFX;
namespace platform {
class GameObject;
class Transform;
namespace audio {
class DynamicSoundGroupCreator;
class PlaylistController;
class SoundGroupTemplate;
class SoundVariation;
}  // namespace audio
}  // namespace platform

class AudioManager : public Singleton<AudioManager> {
public:
    platform::Weak<platform::audio::DynamicSoundGroupCreator> SoundCreator;
    platform::Weak<platform::audio::SoundGroupTemplate> SoundGroup;
    std::vector<platform::Weak<platform::audio::SoundVariation>> Variations;
    // Package starts of each row id in the current frame.
    std::map<std::string, int> SoundInOneFrameDict;
    std::map<std::string, platform::Weak<platform::audio::PlaylistController>> PlayListControllerDict;
    std::string PlayingPlayListName;
    bool IsNowPlayingEventBGM = true;

    // ---- one-off sounds ----
    void PlaySound2D(const std::string& id);
    void PlaySoundAtPos(const std::string& id, platform::Vector3 position);
    void PlaySoundFollowTarget(const std::string& id, platform::Transform* target);
    void StopSound(const std::string& id, platform::GameObject* target);
    void StopAllSoundsOfTarget(platform::GameObject* target);
    // Whether a package start of the id is allowed now; an allowed start is counted.
    bool CanPlayAtThisFrameAndForbidIfTrue(const std::string& id);
    // True when the package already had the row's group (or song); false for a middleware row, a
    // row without a clip, or one just added.
    bool CheckAndAddSoundGroup(const std::string& id);

    // ---- package building ----
    void AddSoundGroup(const std::string& id);
    platform::audio::DynamicSoundGroupCreator* GetSoundCreator();
    void CreateVariation();
    void GetVariations(int count);
    void SetVariation(platform::audio::SoundVariation* variation, const ItemConfigSFX& row);
    void PoolInVariation(platform::GameObject* object);
    platform::GameObject* PoolOutVariation(platform::Transform* parent);
    bool IsSongExist(const ItemConfigSFX& row);
    void AddPlayList(const ItemConfigSFX& row);
    bool IsPlayListExist(const std::string& name);

    // ---- music ----
    void AddPlayListFirst();
    void PlayBGM(const std::string& listName, bool isContinue, bool isStrategyToBattle, bool isBattleToStrategy,
                 bool isMainMenuToStrategy, float crossFadeTime = -1);
    void FadeBGM(float volume, float time, const std::string& playListName);
    void PausePlaylistBGM(const std::string& name);
    void ResumePlaylistBGM(const std::string& name);
    void StopBGM(const std::string& name);
    // The given name when set, else the playing list's, else empty.
    std::string GetPlayListName(const std::string& name) const;
    void PauseBGM();
    void ResumeBGM();
    void PauseEventBGM();
    void ResumeEventBGM();

    // ---- volumes (0 to 1) and middleware controls ----
    void SetMainVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetRTPC(const std::string& name, float value);
    void SetState(const std::string& group, const std::string& state);
    void SetSwitch(const std::string& group, const std::string& state, platform::GameObject* target);
    void StopAllGuidePrologues();

    // The end-of-frame step: the per-frame counts start again.
    void LateUpdate();

    // The sound table, or none (with one log line) when it cannot be read: sounds then are decided
    // without their rows instead of stopping the game.
    static ConfigSFX* SoundTable();
    // The settings row, or none when the settings table cannot be read.
    static std::shared_ptr<ItemConfigGlobalSetting> GlobalSettings();
    // The row goes to the middleware (ItemConfigSFX::IsUseEventAudio); false without settings.
    static bool IsEventRow(const ItemConfigSFX& row);
    // The row of the id (the default row for an id the table lacks); none without a table.
    static std::shared_ptr<ItemConfigSFX> Row(const std::string& id);

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;
    platform::audio::PlaylistController* Controller(const std::string& name) const;
    void RegisterController(const std::string& name);
    void PlayOneOff(const std::string& id, int placement, platform::Vector3 position, platform::Transform* target);
    bool CanPlayAtThisFrameAndForbidIfTrue(const std::string& id, const ItemConfigSFX* row);
    bool CheckAndAddSoundGroup(const std::string& id, const ItemConfigSFX* row, bool isEvent);
};
