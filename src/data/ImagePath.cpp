/*
 * Turns picture cells into shared ImagePath objects and loads their sprites late. __Create looks
 * the path text up in one dictionary and adds an object only when the text is new. Sprite later
 * resolves that path against the atlas folder, decodes the file and registers its size and borders
 * with SpriteCatalog. Success and failure are both remembered in the object, so the file is tried
 * once.
 */
#include "data/ImagePath.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include "core/Logger.h"
#include "data/CellConvert.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/JsonStruct.h"
#include "platform/engine/WorldState.h"
#include "platform/widgets/SpriteCatalog.h"

void ImagePath::Reflect(ClassBuilder<ImagePath>& r) {
    REFLECT_FIELDS(r, RelativePath, IsFix, SpriteBorder);
    r.Create(&ImagePath::__Create);
}
REGISTER_REFLECTED(ImagePath);

std::map<std::string, std::shared_ptr<ImagePath>, std::less<>>& ImagePath::ImagePathDict() {
    static auto& dict =
        platform::WorldState::Static<std::map<std::string, std::shared_ptr<ImagePath>, std::less<>>>();
    return dict;
}

std::shared_ptr<ImagePath> ImagePath::__Create(const JsonStruct& info) {
    auto& dict = ImagePathDict();
    if (info.IsArray()) {
        std::string path = info[0].PlainText().value_or("");
        // The exact text is the key, so "a.png" and "./a.png" make two objects for one file.
        if (auto it = dict.find(path); it != dict.end()) return it->second;
        // A missing flag reads as false rather than failing the cell.
        JsonStruct flag = info[1];
        bool isFix = !flag.IsNull() && CellConvert::ToBool(flag);
        // A two-element cell [path, flag] has no third element and gets zero borders.
        platform::Vector4 border = info.Count() >= 3 ? CellConvert::ToVector4(info[2]) : platform::Vector4();
        auto made = std::make_shared<ImagePath>(path, isFix, border);
        dict.emplace(path, made);
        return made;
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    if (auto it = dict.find(*plain); it != dict.end()) return it->second;
    auto made = std::make_shared<ImagePath>(*plain, false, platform::Vector4());
    dict.emplace(*plain, made);
    return made;
}

const platform::Sprite* ImagePath::Get(const std::string& path) {
    auto& dict = ImagePathDict();
    auto it = dict.find(path);
    if (it == dict.end() || !it->second) return nullptr;
    return it->second->Sprite();
}

const platform::Sprite* ImagePath::Sprite() {
    if (m_sprite) return &*m_sprite;
    // A failure is final for this object, even if the atlas folder in force changes later.
    if (m_readFailed) return nullptr;
    std::string atlas = FilePathAndExtensionManager::Instance().MainAtlasPath();
    std::optional<std::string> file = FilePathAndExtensionManager::JoinInside(atlas, RelativePath);
    std::optional<std::vector<std::uint8_t>> bytes;
    // A path refused by JoinInside leaves both file and bytes empty and so ends in the same error
    // branch as an unreadable file.
    if (file) bytes = WWWManager::ReadAllBytes(*file);
    if (bytes) Texture = WWWManager::DecodeTexture(*file, std::move(*bytes));
    if (!Texture) {
        m_readFailed = true;
        Logger::LogError(
            fmt::format("picture \"{}\" cannot be read from the atlas folder {}", RelativePath, atlas));
        return nullptr;
    }
    Texture->wrapClamp = true;
    platform::Sprite sprite;
    sprite.imagePath = *file;
    sprite.name = RelativePath;
    sprite.size = {static_cast<float>(Texture->width), static_cast<float>(Texture->height)};
    sprite.pixelsPerUnit = 100;
    sprite.pivot = {0.5f, 0.5f};
    m_sprite = sprite;
    // The interface finds the picture's size and slicing borders by its path.
    platform::SpriteCatalog::Register(*file, {sprite.size, SpriteBorder, sprite.pixelsPerUnit});
    // The pointer leads into this object, which the dictionary keeps alive through its shared
    // pointer.
    return &*m_sprite;
}
