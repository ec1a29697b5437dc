/*
 * Plays sounds and music by row id, choosing between two back ends: rows that name an audio event
 * go to EventAudioManager, the others to the sound package. Package groups and playlists are built
 * from table rows when first needed, using one template group whose variations are rewritten for
 * each row and recycled through the AudioCreator pool. Music uses one playlist controller per list
 * name, and PlayBGM cross-fades between them. PlayingPlayListName and IsNowPlayingEventBGM tell
 * the pause, resume and fade calls what is current.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/CommonValue.h"
#include "core/TimerManager.h"
#include "data/AudioPath.h"
#include "data/ConfigManager.h"
#include "data/DataError.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "platform/audio/Playlists.h"
#include "platform/audio/SoundGroups.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "presentation/AudioCreator.h"
#include "presentation/EventAudioManager.h"
#include "presentation/PlayListControllerCreator.h"

using platform::audio::SoundPackage;

namespace {
// The public play calls pass one of these to PlayOneOff as a plain int.
enum Placement { In2D, AtPosition, OnTarget };

platform::audio::SoundPackage& Package() {
    return SoundPackage::Get();
}

// The clip of an Audio cell, read from the audio folder on first use; a file named without an
// extension is looked for as .wav, then .ogg.
std::shared_ptr<platform::AudioClip> ClipOf(AudioPath& audio) {
    if (audio.Clip) return audio.Clip;
    static auto& tried = platform::WorldState::Static<std::set<std::string>>();
    // A path is entered before loading, so one that failed gives null from then on without another
    // disk access or log line.
    if (!tried.insert(audio.RelativePath).second) return nullptr;
    auto path = FilePathAndExtensionManager::JoinInside(FilePathAndExtensionManager::Instance().MainAudioPath(),
                                                        audio.RelativePath);
    if (!path) {
        platform::Log::Error(fmt::format("audio: the sound file \"{}\" is outside the audio folder", audio.RelativePath));
        return nullptr;
    }
    std::string file = *path;
    if (std::filesystem::path(file).extension().empty()) {
        std::error_code ec;
        // The .ogg is chosen only when it exists and the .wav does not. With both or neither
        // present the name becomes .wav. The error code keeps the file checks from throwing.
        file = std::filesystem::is_regular_file(*path + ".ogg", ec) && !std::filesystem::is_regular_file(*path + ".wav", ec)
                   ? *path + ".ogg"
                   : *path + ".wav";
    }
    audio.Clip = platform::AudioClip::Load(file);
    return audio.Clip;
}

std::shared_ptr<ItemConfigGlobalSetting> Settings() {
    return AudioManager::GlobalSettings();
}
}  // namespace

// A table that cannot be read gives null instead of an exception, so callers go on as if no id had
// a row.
ConfigSFX* AudioManager::SoundTable() {
    try {
        return ConfigManager::Instance().GetConfig<ConfigSFX>();
    } catch (const DataError& e) {
        // The flag lives in the world state and keeps the message to one, although this runs for
        // each sound played.
        static auto& warned = platform::WorldState::Static(false);
        if (!warned) platform::Log::Info(fmt::format("audio: {}; sounds are played without their rows", e.what()));
        warned = true;
        return nullptr;
    }
}

std::shared_ptr<ItemConfigGlobalSetting> AudioManager::GlobalSettings() {
    try {
        return ConfigGlobalSetting::GetConfig();
    } catch (const DataError&) {
        return nullptr;  // no settings: every row goes to the package, with no defaults
    }
}

// A row whose event setting cannot be read counts as a package row.
bool AudioManager::IsEventRow(const ItemConfigSFX& row) {
    try {
        return row.IsUseEventAudio();
    } catch (const DataError&) {
        return false;
    }
}

// An unknown id and a missing table both give null. The caller has to hold the shared pointer for
// as long as it uses the raw row taken from it.
std::shared_ptr<ItemConfigSFX> AudioManager::Row(const std::string& id) {
    ConfigSFX* table = SoundTable();
    return table ? table->GetItem(id) : nullptr;
}

// ---- one-off sounds ----

void AudioManager::PlaySound2D(const std::string& id) {
    PlayOneOff(id, In2D, {}, nullptr);
}

void AudioManager::PlaySoundAtPos(const std::string& id, platform::Vector3 position) {
    PlayOneOff(id, AtPosition, position, nullptr);
}

void AudioManager::PlaySoundFollowTarget(const std::string& id, platform::Transform* target) {
    PlayOneOff(id, OnTarget, {}, target);
}

void AudioManager::PlayOneOff(const std::string& id, int placement, platform::Vector3 position,
                              platform::Transform* target) {
    // One row lookup serves the group check, the route and the cap.
    auto row = Row(id);
    const bool isEvent = row && IsEventRow(*row);
    // This must come before playing: it builds the group on the first use of an id, so the package
    // can find it by that id below.
    CheckAndAddSoundGroup(id, row.get(), isEvent);
    // Event rows leave here, before the per-frame cap, which therefore holds for package sounds
    // only. An event row that should follow a null target plays nothing.
    if (isEvent) {
        auto& wrapper = EventAudioManager::Instance();
        const std::string name = ValueOr(row->AudioEventName);
        const bool loop = ValueOr(row->IsAudioEventLoop);
        if (placement == In2D) loop ? wrapper.PlaySound2DLoop(name) : wrapper.PlaySound2D(name);
        else if (placement == AtPosition) loop ? wrapper.PlaySoundLoop(name, position) : wrapper.PlaySound(name, position);
        else if (target) loop ? wrapper.PlaySoundLoop(name, target->gameObject()) : wrapper.PlaySound(name, target->gameObject());
        return;
    }
    if (!CanPlayAtThisFrameAndForbidIfTrue(id, row.get())) return;
    if (placement == In2D) Package().PlaySound(id, 1);
    else if (placement == AtPosition) Package().PlaySoundAtPosition(id, position, 1);
    else Package().PlaySoundFollowTransform(id, target, 1);
}

bool AudioManager::CanPlayAtThisFrameAndForbidIfTrue(const std::string& id) {
    return CanPlayAtThisFrameAndForbidIfTrue(id, Row(id).get());
}

// Limits how often one id may start within a frame, and counts the start when it allows it, so
// call it once per actual start. With a maximum of 3, the first call stores 1, the next two raise
// it to 3 and the fourth is refused. Without settings the maximum is 0 and just the first start
// passes. Rows marked as unlimited are not counted at all.
bool AudioManager::CanPlayAtThisFrameAndForbidIfTrue(const std::string& id, const ItemConfigSFX* row) {
    if (row && ValueOr(row->IsPlayUnlimitTimesInOneFrame)) return true;
    auto it = SoundInOneFrameDict.find(id);
    if (it != SoundInOneFrameDict.end()) {
        auto settings = Settings();
        const int max = settings ? ValueOr(settings->MaxCountOfPlayingTheSameSFXAtOneFrame) : 0;
        if (it->second >= max) return false;
        ++it->second;
        return true;
    }
    SoundInOneFrameDict.emplace(id, 1);  // the first start of a frame is always allowed
    return true;
}

void AudioManager::LateUpdate() {
    // Emptying the counts gives each id its full allowance again for the next frame.
    if (!SoundInOneFrameDict.empty()) SoundInOneFrameDict.clear();
}

bool AudioManager::CheckAndAddSoundGroup(const std::string& id) {
    auto row = Row(id);
    return CheckAndAddSoundGroup(id, row.get(), row && IsEventRow(*row));
}

// True means the group or song was already there. False covers both a row that needs none and one
// whose group or song was just requested, so it is no sign of failure.
bool AudioManager::CheckAndAddSoundGroup(const std::string& id, const ItemConfigSFX* row, bool isEvent) {
    if (!row || isEvent || !row->Audio) return false;
    if (!ValueOr(row->IsBGM)) {
        if (Package().HasGroup(id)) return true;
        AddSoundGroup(id);
        return false;
    }
    if (IsSongExist(*row)) return true;
    AddPlayList(*row);
    return false;
}

// Without a target, a package sound is stopped everywhere; with one, just on that object. Event
// rows pass the target on as it is, null included.
void AudioManager::StopSound(const std::string& id, platform::GameObject* target) {
    auto row = Row(id);
    if (row && IsEventRow(*row)) {
        EventAudioManager::Instance().StopSound(ValueOr(row->AudioEventName), target);
        return;
    }
    if (!target) Package().StopAllOfSound(id);
    else Package().StopSoundGroupOfTransform(target->transform(), id);
}

void AudioManager::StopAllSoundsOfTarget(platform::GameObject* target) {
    auto& wrapper = EventAudioManager::Instance();
    // Temporary emitters belonging to the event wrapper are left alone, in both back ends.
    if (!target || wrapper.IsTempEmitterObj(target)) return;
    Package().StopAllSoundsOfTransform(target->transform());
    wrapper.StopAllSoundsOfTarget(target);
}

// ---- package building ----

platform::audio::DynamicSoundGroupCreator* AudioManager::GetSoundCreator() {
    // The creator is set up once and reused while it exists. When the reference has gone empty,
    // the creator, the template group and the variation list are all set up again.
    if (auto* creator = SoundCreator.Get()) return creator;
    AudioCreator* holder = AudioCreator::Instance();
    if (!holder) holder = AudioCreator::Build();
    auto* creator = holder->gameObject()->GetComponent<platform::audio::DynamicSoundGroupCreator>();
    if (!creator) creator = holder->gameObject()->AddComponent<platform::audio::DynamicSoundGroupCreator>();
    // Groups are made one row at a time and kept for the process.
    creator->createOnAwake = false;
    creator->removeGroupsOnSceneChange = false;
    // Both references must be set before CreateVariation runs. It comes back here through
    // PoolOutVariation, and with SoundCreator still empty that call would start the setup again
    // without end; with no SoundGroup it would add nothing.
    SoundCreator = creator;
    platform::GameObject* group = creator->InstantiateGroupTemplate(creator->transform(), creator->transform()->position());
    SoundGroup = group->GetComponent<platform::audio::SoundGroupTemplate>();
    // Entries left from an earlier template are dropped, so the list describes the new group only.
    Variations.clear();
    CreateVariation();
    return creator;
}

// Turns one row into a package group by writing its values into the shared template and letting
// the creator make the items from it. What the template holds afterwards is just the last row's
// data, so nothing should read it as the state of a particular sound.
void AudioManager::AddSoundGroup(const std::string& id) {
    auto row = Row(id);
    if (!row || IsEventRow(*row) || !row->Audio) return;
    // The creator is fetched first because that call also fills SoundGroup, which is read next.
    platform::audio::DynamicSoundGroupCreator* creator = GetSoundCreator();
    platform::audio::SoundGroupTemplate* group = SoundGroup.Get();
    if (!creator || !group) return;
    creator->ResetItemsCreated();
    const std::string bus = ValueOr(row->Bus);
    // The list is replaced, not extended, so the bus of the previous row does not carry over.
    creator->busList = {bus};
    group->gameObject()->SetName(row->ID);
    group->busName = bus;
    group->busIndex = platform::audio::DynamicSoundGroupCreator::BuiltInBusOptions;
    group->groupMasterVolume = ValueOr(row->GroupVolume);
    const std::string blend = ValueOr(row->SpatialBlend);
    // An empty cell means 3D. The comparison is exact, so any text other than "3D" gives 2D.
    group->spatialMode = blend.empty() || blend == "3D" ? platform::audio::SpatialMode::ThreeD
                                                        : platform::audio::SpatialMode::TwoD;
    // The row itself is the first variation and the rows it lists follow. Two listed ids need 3
    // slots: slot 0 for this row, slots 1 and 2 for list entries 0 and 1.
    GetVariations(1 + static_cast<int>(row->Variations.size()));
    SetVariation(Variations[0].Get(), *row);
    for (std::size_t i = 0; i < row->Variations.size(); ++i) {
        const std::string other = MyString::ToText(row->Variations[i]);
        auto otherRow = Row(other);
        if (otherRow) SetVariation(Variations[i + 1].Get(), *otherRow);
    }
    // This comes last, when the template has its name, bus, volume and variations.
    creator->CreateItems();
}

// Brings the list to exactly the wanted length. Going from 4 to 2 pools the objects at indices 3
// and 2; going from 2 to 4 takes two from the pool or makes them.
void AudioManager::GetVariations(int count) {
    platform::audio::SoundGroupTemplate* group = SoundGroup.Get();
    if (!group) return;
    // Counting down means that erasing an entry does not shift those still to be handled.
    for (int i = static_cast<int>(Variations.size()) - 1; i >= count; --i) {
        if (auto* v = Variations[i].Get()) PoolInVariation(v->gameObject());
        Variations.erase(Variations.begin() + i);
    }
    while (static_cast<int>(Variations.size()) < count) CreateVariation();
}

void AudioManager::CreateVariation() {
    platform::audio::SoundGroupTemplate* group = SoundGroup.Get();
    if (!group) return;
    platform::GameObject* go = PoolOutVariation(group->transform());
    Variations.push_back(go->GetComponent<platform::audio::SoundVariation>());
}

// Takes the first idle object from the pool, and makes a new one from the template only when the
// pool is empty or missing. Pooled objects are inactive, so a reused one is switched on again.
platform::GameObject* AudioManager::PoolOutVariation(platform::Transform* parent) {
    platform::audio::DynamicSoundGroupCreator* creator = GetSoundCreator();
    AudioCreator* holder = AudioCreator::Instance();
    platform::Transform* pool = holder ? holder->VariationPool.Get() : nullptr;
    if (!pool || pool->childCount() == 0)
        return creator->InstantiateVariationTemplate(parent, creator->transform()->position());
    platform::Transform* first = pool->GetChild(0);
    first->SetParent(parent, true);
    first->gameObject()->SetActive(true);
    return first->gameObject();
}

// The object is kept for reuse and not destroyed. Without a pool it stays where it is and remains
// active.
void AudioManager::PoolInVariation(platform::GameObject* object) {
    AudioCreator* holder = AudioCreator::Instance();
    platform::Transform* pool = holder ? holder->VariationPool.Get() : nullptr;
    if (!object || !pool) return;
    object->transform()->SetParent(pool, true);
    object->SetActive(false);
}

// The variation may have served another row before, so the name, the active state and the three
// use flags are written each time. A flag set to false keeps old loop counts, delays or fade times
// from being used.
void AudioManager::SetVariation(platform::audio::SoundVariation* variation, const ItemConfigSFX& row) {
    if (!variation) return;
    variation->gameObject()->SetName(row.ID);
    if (!row.Audio) {
        platform::Log::Error(fmt::format("ConfigSFX row \"{}\", column Audio: a variation needs a sound file; "
                                         "the group is made without it",
                                         row.ID));
        // An inactive variation stands for a row without a sound file, so the slots of the others
        // keep their places.
        variation->gameObject()->SetActive(false);
        return;
    }
    variation->gameObject()->SetActive(true);
    variation->clip = ClipOf(*row.Audio);
    variation->probabilityToPlay = ValueOr(row.Probability);
    variation->volume = ValueOr(row.Volume);
    variation->pitch = ValueOr(row.Pitch);
    variation->weight = ValueOr(row.Weight);
    variation->loop = ValueOr(row.IsLoop);
    variation->dopplerLevel = ValueOr(row.DopplerLevel);
    // Reads a list entry, or zero when the list is too short. A Fading cell with the single value
    // 0.5 gives a fade-in of 0.5 and a fade-out of 0.
    auto at = [](const auto& list, std::size_t i) { return i < list.size() ? ValueOr(list[i]) : decltype(ValueOr(list[0])){}; };
    // Loop counts apply only to rows that loop; for others the cell is ignored.
    variation->useCustomLooping = variation->loop && !row.Loops.empty();
    if (variation->useCustomLooping) {
        variation->minCustomLoops = at(row.Loops, 0);
        variation->maxCustomLoops = at(row.Loops, 1);
    }
    variation->useIntroSilence = !row.Delay.empty();
    if (variation->useIntroSilence) {
        variation->introSilenceMin = at(row.Delay, 0);
        variation->introSilenceMax = at(row.Delay, 1);
    }
    variation->useFades = !row.Fading.empty();
    if (variation->useFades) {
        variation->fadeInTime = at(row.Fading, 0);
        variation->fadeOutTime = at(row.Fading, 1);
    }
}

// For music rows the Bus cell is the playlist's name, and songs are found in it by row id.
bool AudioManager::IsSongExist(const ItemConfigSFX& row) {
    const std::string list = ValueOr(row.Bus);
    return Package().FindSong(list, row.ID) != nullptr;
}

bool AudioManager::IsPlayListExist(const std::string& name) {
    return Package().HasPlaylist(name);
}

// Gives null for a name never registered and also for a controller whose object is gone, since the
// dictionary holds weak references.
platform::audio::PlaylistController* AudioManager::Controller(const std::string& name) const {
    auto it = PlayListControllerDict.find(name);
    return it == PlayListControllerDict.end() ? nullptr : it->second.Get();
}

void AudioManager::RegisterController(const std::string& name) {
    // A live controller is kept, which makes repeated calls harmless; a dead entry is overwritten
    // with a new controller at the end.
    if (Controller(name)) return;
    PlayListControllerCreator* creator = PlayListControllerCreator::Instance();
    if (!creator) creator = PlayListControllerCreator::Build();
    platform::audio::PlaylistController* controller = creator->ClonePrefab();
    controller->gameObject()->SetName(name);
    controller->SetControllerName(name);
    controller->isShuffle = true;
    PlayListControllerDict[name] = controller;
}

void AudioManager::AddPlayList(const ItemConfigSFX& row) {
    const std::string list = ValueOr(row.Bus);
    // The playlist must exist before the song is added, because the song is added to it by name.
    if (!IsPlayListExist(list)) Package().CreatePlaylist(list, platform::audio::SongTransition::NewClipFromStart);
    if (row.Audio) {
        platform::audio::SongSetting song;
        // Both names are the row id, the key IsSongExist searches with to avoid adding a song
        // twice.
        song.alias = row.ID;
        song.songName = row.ID;
        song.clip = ClipOf(*row.Audio);
        song.loop = ValueOr(row.IsLoop);
        song.pitch = ValueOr(row.Pitch);
        song.volume = ValueOr(row.Volume);
        Package().AddSongToPlaylist(list, std::move(song));
    }
    // Done even for a row without a sound file, so the list can still be controlled.
    RegisterController(list);
}

// ---- music ----

void AudioManager::AddPlayListFirst() {
    // Prepares playlists and controllers that are still empty. Their songs are added when PlayBGM
    // first asks for the list, so no clips are loaded here.
    ConfigSFX* table = SoundTable();
    if (!table) return;
    std::vector<std::string> lists;
    for (const auto& [id, row] : table->GetAllItems()) {
        if (!row || !ValueOr(row->IsBGM) || IsEventRow(*row)) continue;
        const std::string bus = ValueOr(row->Bus);
        // Several rows share a list, so each name is taken once, in the order the table gives
        // them.
        if (!bus.empty() && std::ranges::find(lists, bus) == lists.end()) lists.push_back(bus);
    }
    for (const std::string& list : lists) {
        Package().CreatePlaylist(list, platform::audio::SongTransition::NewClipFromStart);
        RegisterController(list);
    }
}

void AudioManager::PlayBGM(const std::string& listName, bool isContinue, bool isStrategyToBattle,
                           bool isBattleToStrategy, bool isMainMenuToStrategy, float crossFadeTime) {
    // All music rows of the list are gathered, whichever back end they use.
    std::vector<std::shared_ptr<ItemConfigSFX>> rows;
    if (ConfigSFX* table = SoundTable())
        for (const auto& [id, row] : table->GetAllItems())
            if (row && ValueOr(row->IsBGM) && ValueOr(row->Bus) == listName) rows.push_back(row);
    // An unknown list leaves the current music and all state as they were.
    if (rows.empty()) {
        platform::Log::Warning(fmt::format("audio: no music row has the list \"{}\"; the music goes on as it is", listName));
        return;
    }
    // The random row decides the route. An event row is played itself, while a package row means
    // that the whole playlist is started and the controller chooses the song.
    auto pick = rows[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(rows.size())))];
    auto& wrapper = EventAudioManager::Instance();
    if (IsEventRow(*pick)) {
        PausePlaylistBGM(PlayingPlayListName);
        IsNowPlayingEventBGM = true;
        wrapper.PlayMusic(ValueOr(pick->AudioEventName), isStrategyToBattle, isBattleToStrategy, isMainMenuToStrategy);
        PlayingPlayListName = listName;
        return;
    }
    // Adds the songs that are not in the playlist yet and registers its controller, which the
    // lookup below depends on.
    for (const auto& row : rows) CheckAndAddSoundGroup(row->ID);
    IsNowPlayingEventBGM = false;
    platform::audio::PlaylistController* next = Controller(listName);
    // Asking again for the list that is already current leaves it running, with no restart and no
    // fade.
    if (!next || listName == PlayingPlayListName) return;
    wrapper.StopCurrentPlayingMusic();
    // With nothing played before there is nothing to fade out, so the list starts directly.
    if (PlayingPlayListName.empty()) {
        next->StartPlaylist(listName);
        PlayingPlayListName = listName;
        return;
    }
    auto settings = Settings();
    // A negative time means the configured duration, or 0 without settings. A time of 0 given by
    // the caller is used as it is.
    const float t = crossFadeTime >= 0 ? crossFadeTime : (settings ? ValueOr(settings->BGMCrossFadeDuraion) : 0.0f);
    // The name is copied, and the timer captures the copy, because PlayingPlayListName already
    // names the new list when the timer fires.
    const std::string old = PlayingPlayListName;
    FadeBGM(0, t, old);
    // The old list is paused once its fade has ended. Pausing, not stopping, is what lets a later
    // call with isContinue take it up where it was.
    TimerManager::Instance().SetTimerAndForget(t, [old] { AudioManager::Instance().PausePlaylistBGM(old); });
    // The list starts from the beginning unless the caller wants to continue and a clip is still
    // loaded. A fresh start is silenced at once, so that the fade below rises from 0.
    if (!(isContinue && next->ActiveSourceHasClip())) {
        next->StartPlaylist(listName);
        next->SetVolumeImmediately(0);
    }
    PlayingPlayListName = listName;
    // A continued list was paused after its last fade-out and would otherwise stay silent while
    // its volume rises.
    ResumePlaylistBGM(listName);
    FadeBGM(1, t, listName);
}

// An empty name stands for the current list, so the fade, pause, resume and stop calls can be made
// without knowing it. When nothing has played yet the result is empty too.
std::string AudioManager::GetPlayListName(const std::string& name) const {
    if (!name.empty()) return name;
    return PlayingPlayListName;
}

void AudioManager::FadeBGM(float volume, float time, const std::string& playListName) {
    // A name without a controller is ignored, here and in the three calls below.
    if (auto* c = Controller(GetPlayListName(playListName))) c->FadeToVolume(volume, time);
}

void AudioManager::PausePlaylistBGM(const std::string& name) {
    if (auto* c = Controller(GetPlayListName(name))) c->PausePlaylist();
}

void AudioManager::ResumePlaylistBGM(const std::string& name) {
    if (auto* c = Controller(GetPlayListName(name))) c->UnpausePlaylist();
}

void AudioManager::StopBGM(const std::string& name) {
    if (auto* c = Controller(GetPlayListName(name))) c->StopPlaylist();
}

void AudioManager::PauseBGM() {
    // Event music and playlists are paused by different back ends, so the flag set in PlayBGM
    // selects the one in use.
    if (IsNowPlayingEventBGM) PauseEventBGM();
    else PausePlaylistBGM(PlayingPlayListName);
}

void AudioManager::ResumeBGM() {
    if (IsNowPlayingEventBGM) ResumeEventBGM();
    else ResumePlaylistBGM(PlayingPlayListName);
}

void AudioManager::PauseEventBGM() {
    EventAudioManager::Instance().PostPauseMapBGMEvent();
}

void AudioManager::ResumeEventBGM() {
    EventAudioManager::Instance().PostResumeMapBGMEvent();
}

// ---- volumes and controls ----

void AudioManager::SetRTPC(const std::string& name, float value) {
    EventAudioManager::Instance().SetRTPC(name, value);
}

void AudioManager::SetState(const std::string& group, const std::string& state) {
    EventAudioManager::Instance().SetState(group, state);
}

void AudioManager::SetSwitch(const std::string& group, const std::string& state, platform::GameObject* target) {
    EventAudioManager::Instance().SetSwitch(group, state, target);
}

void AudioManager::StopAllGuidePrologues() {
    // Posted without an object, as it is not tied to any single emitter.
    EventAudioManager::Instance().PostPlayEvent("skip_story_prologue", nullptr);
}

// Each volume goes to both back ends, on different scales: 0.5 is passed to the listener as it is
// and to the event side as 50.
void AudioManager::SetMainVolume(float volume) {
    platform::AudioListener::SetVolume(volume);
    SetRTPC(CommonValue::RTPC::volume_main, volume * 100);
}

// One setting drives effects and voice together on the event side, and the package's master volume
// on the other.
void AudioManager::SetSoundVolume(float volume) {
    Package().SetMasterVolume(volume);
    SetRTPC(CommonValue::RTPC::volume_sfx, volume * 100);
    SetRTPC(CommonValue::RTPC::volume_voice, volume * 100);
}

// Changes the package's volume for all playlists and leaves the per-controller volume, which
// FadeBGM moves, to the fades.
void AudioManager::SetMusicVolume(float volume) {
    Package().SetPlaylistMasterVolume(volume);
    SetRTPC(CommonValue::RTPC::volume_music, volume * 100);
}
