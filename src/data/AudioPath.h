#pragma once
// A sound file named by a table cell; one shared instance per path text. The sound service fills
// and plays Clip.
#include <map>
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "platform/engine/AudioClip.h"

struct JsonStruct;

class AudioPath {
public:
    REFLECTED(AudioPath);
    AudioPath() = default;
    explicit AudioPath(std::string relativePath) : RelativePath(std::move(relativePath)) {}
    virtual ~AudioPath() = default;

    std::string RelativePath;
    std::shared_ptr<platform::AudioClip> Clip;

    // None for an empty cell; `id` (the row id) is not used.
    static std::shared_ptr<AudioPath> __Create(const JsonStruct& info, const std::string& id);
    static std::map<std::string, std::shared_ptr<AudioPath>, std::less<>>& AudioPathDict();
};
