/*
 * Turns the plain text of a table cell into a shared video object. The factory looks the text up
 * in a map and constructs an object only on a miss; the constructor joins the text to the video
 * folder.
 */
#include "data/VideoPath.h"

#include "core/FieldRegistry.h"
#include "core/Logger.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/JsonStruct.h"
#include "platform/engine/WorldState.h"

void VideoPath::Reflect(ClassBuilder<VideoPath>& r) {
    REFLECT_FIELDS(r, RelativePath, FilePath);
    r.Create(&VideoPath::__Create);
}
REGISTER_REFLECTED(VideoPath);

VideoPath::VideoPath(std::string relativePath) : RelativePath(std::move(relativePath)) {
    std::string folder = FilePathAndExtensionManager::Instance().MainVideoPath();
    if (auto path = FilePathAndExtensionManager::JoinInside(folder, RelativePath))
        FilePath = *path;
    else
        Logger::LogError("video \"" + RelativePath + "\" lies outside the video folder " + folder);
}

std::map<std::string, std::shared_ptr<VideoPath>, std::less<>>& VideoPath::VideoPathDict() {
    static auto& dict =
        platform::WorldState::Static<std::map<std::string, std::shared_ptr<VideoPath>, std::less<>>>();
    return dict;
}

std::shared_ptr<VideoPath> VideoPath::__Create(const JsonStruct& info) {
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    auto& dict = VideoPathDict();
    if (auto it = dict.find(*plain); it != dict.end()) return it->second;
    auto made = std::make_shared<VideoPath>(*plain);
    // The raw cell text is the key, so two spellings of one file give two objects. A text that
    // leaves the folder is stored too, so repeated cells don't log its error again.
    dict.emplace(*plain, made);
    return made;
}
