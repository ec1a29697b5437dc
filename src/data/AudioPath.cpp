/*
 * Gives the registry a factory that turns a cell's plain text into an AudioPath, looked up in one
 * dictionary and added there on a miss.
 */
#include "data/AudioPath.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "platform/engine/WorldState.h"

void AudioPath::Reflect(ClassBuilder<AudioPath>& r) {
    REFLECT_FIELDS(r, RelativePath);
    r.Create(&AudioPath::__Create);
}
REGISTER_REFLECTED(AudioPath);

std::map<std::string, std::shared_ptr<AudioPath>, std::less<>>& AudioPath::AudioPathDict() {
    static auto& dict =
        platform::WorldState::Static<std::map<std::string, std::shared_ptr<AudioPath>, std::less<>>>();
    return dict;
}

std::shared_ptr<AudioPath> AudioPath::__Create(const JsonStruct& info, const std::string&) {
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    auto& dict = AudioPathDict();
    // The key is the exact text, so paths that differ only in case get separate instances.
    if (auto it = dict.find(*plain); it != dict.end()) return it->second;
    auto made = std::make_shared<AudioPath>(*plain);
    dict.emplace(*plain, made);
    return made;
}
