/*
 * Plays short sounds on mixer channels and one song as a stream, both known to callers by handles
 * from one shared counter, with 0 meaning nothing plays. Sound files are loaded once and cached by
 * path, while a streamed song is loaded anew each time. The mixer reuses channels as sounds end,
 * so a handle is checked against its channel before it is used. A sound's own volume and its
 * group's volume are stored apart and multiplied whenever either changes. OpenMixer opens the
 * device before the object exists, and the destructor closes it.
 */
#include "platform/audio/MixerOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>

#include "platform/engine/Log.h"

namespace platform::audio {

namespace {

// This bounds how many plain sounds can overlap; with every channel busy, Play gets no channel and
// returns 0.
constexpr int Channels = 32;

class MixerOutput : public SoundOutput {
public:
    // Music and channels are halted before their data is freed, and the data is freed while the
    // device is still open; the subsystems then close in the reverse of their opening order.
    ~MixerOutput() override {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : m_chunks)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const std::string& path, float volume, SoundGroup group, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(path);
        if (!chunk) return 0;
        // The last argument counts extra repeats, so 0 plays the sound once and -1 repeats it
        // without end.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
        // Sounds that end by themselves leave their entry behind, so the map is swept once it
        // holds more than 64; with 65 entries and 3 still sounding, 62 go.
        if (m_playing.size() > 64)
            std::erase_if(m_playing, [this](const auto& entry) { return ChannelOf(entry.first) < 0; });
        int handle = m_next++;
        m_playing[handle] = {channel, chunk, group, volume};
        // Taking the channel over makes the handle that held it before stale. Both maps must be
        // filled before Apply, which finds the channel through them.
        m_byChannel[channel] = handle;
        Apply(handle);
        return handle;
    }

    // One stream at a time: a second song while one streams (a cross-fade) plays as a plain sound.
    int PlayStream(const std::string& path, float volume, SoundGroup group, bool loop) override {
        // A paused stream still counts as playing, so a song started meanwhile also goes to a
        // channel.
        if (m_streamHandle && Mix_PlayingMusic()) return Play(path, volume, group, loop);
        if (m_music) {
            Mix_HaltMusic();
            Mix_FreeMusic(m_music);
            m_music = nullptr;
        }
        m_music = Mix_LoadMUS(path.c_str());
        if (!m_music) {
            Log::Warning("audio: " + path + " cannot be streamed: " + Mix_GetError());
            return 0;
        }
        // Unlike for channels, this count is the number of plays: 1 plays the song once.
        if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) return 0;
        m_streamHandle = m_next++;
        m_streamGroup = group;
        m_streamVolume = volume;
        ApplyStream();
        return m_streamHandle;
    }

    void Pause(int handle) override {
        if (handle == m_streamHandle && m_streamHandle) Mix_PauseMusic();
        else if (int channel = ChannelOf(handle); channel >= 0) Mix_Pause(channel);
    }

    void Resume(int handle) override {
        if (handle == m_streamHandle && m_streamHandle) Mix_ResumeMusic();
        else if (int channel = ChannelOf(handle); channel >= 0) Mix_Resume(channel);
    }

    void Stop(int handle) override {
        // The stream handle is tested for zero because 0 also marks the lack of a stream. The
        // loaded music stays in memory until the next stream or the destructor.
        if (handle && handle == m_streamHandle) {
            Mix_HaltMusic();
            m_streamHandle = 0;
            return;
        }
        if (int channel = ChannelOf(handle); channel >= 0) Mix_HaltChannel(channel);
        m_playing.erase(handle);
    }

    bool IsPlaying(int handle) const override {
        if (handle && handle == m_streamHandle) return Mix_PlayingMusic() != 0;
        return ChannelOf(handle) >= 0;
    }

    void SetVolume(int handle, float volume) override {
        if (handle && handle == m_streamHandle) {
            m_streamVolume = volume;
            ApplyStream();
            return;
        }
        auto it = m_playing.find(handle);
        if (it == m_playing.end()) return;
        it->second.volume = volume;
        Apply(handle);
    }

    void SetGroupVolume(SoundGroup group, float volume) override {
        // The value is kept even when nothing of the group plays, so sounds started later get it
        // too.
        m_groups[group] = volume;
        for (auto& [handle, sound] : m_playing)
            if (sound.group == group) Apply(handle);
        if (m_streamHandle && m_streamGroup == group) ApplyStream();
    }

private:
    struct Sound {
        int channel;
        Mix_Chunk* chunk;
        SoundGroup group;
        float volume;
    };

    Mix_Chunk* ChunkOf(const std::string& path) {
        auto it = m_chunks.find(path);
        if (it != m_chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) Log::Warning("audio: " + path + " cannot be played: " + Mix_GetError());
        // A failed load is stored as null as well, so a bad path is logged once and not read
        // again.
        m_chunks[path] = chunk;
        return chunk;
    }

    // The channel still playing this sound, or -1 once it has ended or another sound took it.
    int ChannelOf(int handle) const {
        auto it = m_playing.find(handle);
        if (it == m_playing.end()) return -1;
        const Sound& s = it->second;
        auto owner = m_byChannel.find(s.channel);
        // If sound 5 ended on channel 2 and sound 9 now has it, the channel's owner is 9 and
        // handle 5 yields -1, so stopping 5 cannot cut off 9.
        if (owner == m_byChannel.end() || owner->second != handle) return -1;
        if (!Mix_Playing(s.channel) || Mix_GetChunk(s.channel) != s.chunk) return -1;
        return s.channel;
    }

    void Apply(int handle) {
        int channel = ChannelOf(handle);
        if (channel < 0) return;
        const Sound& s = m_playing[handle];
        auto g = m_groups.find(s.group);
        float v = s.volume * (g == m_groups.end() ? 1.0f : g->second);
        // The product is clamped to 0..1 and rounded to the mixer's scale of 0 to 128: volume 0.8
        // in a group at 0.5 gives 0.4, then 51.2, set as 51.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
    }

    void ApplyStream() {
        auto g = m_groups.find(m_streamGroup);
        float v = m_streamVolume * (g == m_groups.end() ? 1.0f : g->second);
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        Mix_VolumeMusic(static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
    }

    Mix_Music* m_music = nullptr;
    int m_streamHandle = 0;
    SoundGroup m_streamGroup = SoundGroup::Music;
    float m_streamVolume = 1;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<int, Sound> m_playing;
    std::map<int, int> m_byChannel;
    std::map<SoundGroup, float> m_groups;
    int m_next = 1;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "); the game is silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // A failure here undoes the two earlier steps, so the caller gets null with nothing left open.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("audio: no sound device (") + Mix_GetError() + "); the game is silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    return std::make_unique<MixerOutput>();
}

}  // namespace platform::audio
