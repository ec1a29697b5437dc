#pragma once
// Where sounds are heard: a device that plays sound files. Without one (headless, or no device)
// everything stays silent and only the calls are recorded.
#include <string>

namespace platform::audio {

// The volume groups of the mixer; engine sources have their own group, scaled by the listener.
enum class SoundGroup { Sfx, Voice, Music, Engine };

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A handle above 0, or 0 when the file cannot be played.
    virtual int Play(const std::string& path, float volume, SoundGroup group, bool loop) = 0;
    virtual void Stop(int handle) = 0;
    virtual bool IsPlaying(int handle) const = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    // 0 to 1; multiplies every sound of the group.
    virtual void SetGroupVolume(SoundGroup group, float volume) = 0;
    // Music read from the file while it plays, rather than loaded whole; the output may fall back
    // to a plain sound when it cannot stream another one at the same time.
    virtual int PlayStream(const std::string& path, float volume, SoundGroup group, bool loop) {
        return Play(path, volume, group, loop);
    }
    virtual void Pause(int handle) { (void)handle; }
    virtual void Resume(int handle) { (void)handle; }
};

// The output of the process; none by default. Not owned.
void SetOutput(SoundOutput* output);
SoundOutput* Output();

}  // namespace platform::audio
