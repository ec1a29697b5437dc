/*
 * Turns picture paths and characters into textures named by small integer ids, loading them on
 * first use and caching the outcome. Files are looked up below the data folder, pictures made in
 * memory are copied again when their version changes, and glyphs are packed side by side into
 * large shared pages. The ids index one list of textures that only grows: a dropped texture leaves
 * an empty slot, so the other ids stay valid. The textures belong to the renderer passed in, so
 * this object must be destroyed before it.
 */
#include "platform/render/sdl/SdlDrawResources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/render/sdl/FontLibrary.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Side of a square glyph page in pixels; with the padding on both sides a glyph can be at most
// 1022 wide or high.
constexpr int PageSize = 1024;
constexpr int Padding = 1;  // clear pixels between glyphs, so filtering never bleeds a neighbour in

// Judges the text of the path alone, without touching the disk. A single ".." refuses it, even in
// "a/../b", which would end up inside.
bool StaysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}
}  // namespace

// Caches and the textures they point to. The maps store ids, not pointers, so growth of the
// texture list does not disturb them.
struct SdlDrawResources::Impl {
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vector2 size;
        bool owned = true;
    };
    struct Page {
        int texture = 0;
        // x and y are the next free corner, and shelf is the height of the tallest glyph in the
        // current row, which decides where the next row starts.
        int x = Padding, y = Padding, shelf = 0;
    };
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<FontLibrary> fonts;
    std::vector<Entry> textures{Entry{}};           // id 0 is "no texture"
    std::unordered_map<std::string, int> pictures;  // by data folder and path; 0 for missing
    struct Runtime {
        int id = 0;
        // The source's version at the last upload; a different one calls for a new upload.
        std::uint64_t version = 0;
    };
    std::unordered_map<std::string, Runtime> runtime;  // pictures made in memory, by path
    // Paths already warned about, so that a missing picture is logged once and not again after
    // ForgetPictures.
    std::set<std::string, std::less<>> reportedMissing;
    std::vector<Page> pages;
    std::unordered_map<std::string, int> fontIds;
    // A glyph that could not be made is kept as an empty entry, which saves trying again each time
    // it is drawn.
    std::unordered_map<std::uint64_t, std::optional<GlyphQuad>> glyphs;

    ~Impl() {
        for (auto& e : textures)
            if (e.texture && e.owned) SDL_DestroyTexture(e.texture);
    }

    // Takes ownership of the texture. The empty entry at index 0 makes the first id 1.
    int Add(SDL_Texture* t, Vector2 size) {
        textures.push_back({t, size, true});
        return static_cast<int>(textures.size()) - 1;
    }

    Page* NewPage() {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
        if (!t) {
            Log::Error(std::string("cannot make a glyph page: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // A new SDL texture has undefined contents; zeros make the gaps between glyphs
        // transparent.
        std::vector<Uint32> clear(static_cast<size_t>(PageSize) * PageSize, 0);
        SDL_UpdateTexture(t, nullptr, clear.data(), PageSize * 4);
        Page p;
        p.texture = Add(t, {PageSize, PageSize});
        // The returned pointer goes into this vector and holds only until the next page is added.
        pages.push_back(p);
        return &pages.back();
    }

    // Finds room for a w x h block on the last page (shelf by shelf), opening pages as they fill.
    Page* Place(int w, int h, int& x, int& y) {
        // Refuses what would not fit on an empty page. Past this check a new page is sure to have
        // room, so one attempt is enough.
        if (w + 2 * Padding > PageSize || h + 2 * Padding > PageSize) return nullptr;
        Page* page = pages.empty() ? NewPage() : &pages.back();
        if (!page) return nullptr;
        // Starts a new row when the current one is full: at x 1000 a glyph 30 wide would need 1031
        // of 1024 pixels. The row below begins under the tallest glyph so far plus the padding.
        if (page->x + w + Padding > PageSize) {
            page->x = Padding;
            page->y += page->shelf + Padding;
            page->shelf = 0;
        }
        // Only the last page is ever filled, so space left on this one stays unused.
        if (page->y + h + Padding > PageSize) {
            page = NewPage();
            if (!page) return nullptr;
        }
        x = page->x;
        y = page->y;
        page->x += w + Padding;
        page->shelf = std::max(page->shelf, h);
        return page;
    }
};

SdlDrawResources::SdlDrawResources(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->renderer = renderer;
    m_impl->fonts = std::move(fonts);
}

SdlDrawResources::~SdlDrawResources() = default;

// Collects the places where the path may lie, then returns the first that is a regular file, or an
// empty string. Error codes take the place of exceptions, so an unreadable path simply does not
// match.
std::string SdlDrawResources::PictureFile(std::string_view imagePath) {
    fs::path given(imagePath);
    std::error_code ec;
    std::vector<fs::path> candidates;
    if (StaysInside(given)) candidates.push_back(fs::path(Application::dataPath()) / "Assets" / "Atlas" / given);
    // Sprites read from a table cell carry the whole file path, built from the data folder in the
    // form it was given (absolute or relative); such a path is taken when it stays in that folder.
    fs::path root = fs::weakly_canonical(fs::absolute(Application::dataPath(), ec), ec);
    // Symbolic links and ".." are resolved in both paths before they are compared, so the test
    // below sees where the file really lies.
    fs::path whole = fs::weakly_canonical(fs::absolute(given, ec), ec);
    if (!root.empty() && !whole.empty()) {
        fs::path inside = whole.lexically_relative(root);
        // A relative path of "." is the data folder itself, not a file in it.
        if (StaysInside(inside) && *inside.begin() != ".") candidates.push_back(whole);
    }
    for (const fs::path& base : candidates) {
        // The path as given wins over one with an added extension. After that .png is tried before
        // .jpg, .jpeg and .bmp, so "icon" finds icon.png even if icon.jpg exists.
        if (fs::is_regular_file(base, ec)) return base.string();
        // Paths in data usually leave the extension out.
        if (!base.has_extension())
            for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp"}) {
                fs::path p = base;
                p += ext;
                if (fs::is_regular_file(p, ec)) return p.string();
            }
    }
    return {};
}

// Keeps one texture for each path and uploads the pixels only when the source's version differs
// from the last one copied. If the source is gone or has no area, the copy is destroyed and 0
// returned.
int SdlDrawResources::RuntimePicture(std::string_view imagePath) {
    auto& s = *m_impl;
    const Texture2D* source = Texture2D::Find(imagePath);
    auto it = s.runtime.find(std::string(imagePath));
    if (!source || source->width() <= 0 || source->height() <= 0) {
        // Its texture has gone: the copy goes too.
        if (it != s.runtime.end()) {
            auto& e = s.textures[static_cast<size_t>(it->second.id)];
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
            s.runtime.erase(it);
        }
        return 0;
    }
    if (it != s.runtime.end() && it->second.version == source->version()) return it->second.id;
    if (it == s.runtime.end()) {
        SDL_Texture* t = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           source->width(), source->height());
        if (!t) {
            Log::Error(std::string("cannot make a texture in memory: ") + SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        int id = s.Add(t, {static_cast<float>(source->width()), static_cast<float>(source->height())});
        // The version is a placeholder; the upload that follows sets the real one.
        it = s.runtime.emplace(std::string(imagePath), Impl::Runtime{id, 0}).first;
    }
    SDL_UpdateTexture(s.textures[static_cast<size_t>(it->second.id)].texture, nullptr, source->pixels().data(),
                      source->width() * 4);
    it->second.version = source->version();
    return it->second.id;
}

// Answers from the cache when it can, failures included, so a missing file is searched for once.
// An id of 0 means there is no texture.
int SdlDrawResources::Picture(std::string_view imagePath) {
    if (imagePath.empty()) return 0;
    // Pictures in memory can change or vanish, so they bypass this cache and have their version
    // checked on each call.
    if (imagePath.starts_with(Texture2D::PathPrefix)) return RuntimePicture(imagePath);
    auto& s = *m_impl;
    // The data folder is part of the key: after a change of folder the same path is looked up
    // afresh.
    std::string key = Application::dataPath() + "|" + std::string(imagePath);
    if (auto it = s.pictures.find(key); it != s.pictures.end()) return it->second;
    int id = 0;
    std::string file = PictureFile(imagePath);
    if (!file.empty()) {
        SDL_Texture* t = IMG_LoadTexture(s.renderer, file.c_str());
        if (t) {
            int w = 0, h = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            id = s.Add(t, {static_cast<float>(w), static_cast<float>(h)});
        } else {
            Log::Warning("cannot read the picture " + file + ": " + IMG_GetError());
        }
    }
    // The insert reports true only the first time a path is added, which limits the warning to
    // one.
    if (id == 0 && s.reportedMissing.insert(std::string(imagePath)).second)
        Log::Warning("missing picture \"" + std::string(imagePath) +
                     "\" in Assets/Atlas; drawn as a placeholder");
    s.pictures[key] = id;
    return id;
}

// Like Picture, but the pixels are changed to their luminance before they become a texture, so the
// file is read into main memory first. The key's prefix keeps both forms of a picture apart.
int SdlDrawResources::GrayPicture(std::string_view imagePath) {
    if (imagePath.empty()) return 0;
    if (imagePath.starts_with(Texture2D::PathPrefix)) return RuntimePicture(imagePath);
    auto& s = *m_impl;
    std::string key = "gray|" + Application::dataPath() + "|" + std::string(imagePath);
    if (auto it = s.pictures.find(key); it != s.pictures.end()) return it->second;
    int id = 0;
    std::string file = PictureFile(imagePath);
    SDL_Surface* read = file.empty() ? nullptr : IMG_Load(file.c_str());
    // The fixed four-byte format is what allows a row to be read as Color32 below.
    SDL_Surface* rgba = read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (read) SDL_FreeSurface(read);
    if (rgba) {
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by the pitch, since SDL may pad them beyond four bytes a pixel.
            auto* row = static_cast<Color32*>(static_cast<void*>(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch));
            for (int x = 0; x < rgba->w; ++x) {
                Color32& p = row[x];
                const Color32 gray = Color32::From(Color::white() * Luminance(p.ToColor()));
                // Alpha stays as it was, so the picture keeps its outline.
                p.r = p.g = p.b = gray.r;
            }
        }
        SDL_UnlockSurface(rgba);
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(s.renderer, rgba)) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            id = s.Add(t, {static_cast<float>(rgba->w), static_cast<float>(rgba->h)});
        }
        SDL_FreeSurface(rgba);
    }
    // A picture that cannot be read is reported by its coloured form.
    if (id == 0) return Picture(imagePath);
    // Only a real gray copy is stored. The coloured fallback is not, so each cached id belongs to
    // a single key and ForgetPictures destroys its texture once.
    s.pictures[key] = id;
    return id;
}

Vector2 SdlDrawResources::TextureSize(int texture) const {
    if (texture <= 0 || texture >= static_cast<int>(m_impl->textures.size())) return {};
    return m_impl->textures[static_cast<size_t>(texture)].size;
}

// Null for id 0, for ids out of range and for a picture dropped since.
SDL_Texture* SdlDrawResources::Texture(int texture) const {
    if (texture <= 0 || texture >= static_cast<int>(m_impl->textures.size())) return nullptr;
    return m_impl->textures[static_cast<size_t>(texture)].texture;
}

// Destroys the textures loaded from files and empties their cache, so the next request reads the
// disk again. Glyph pages and pictures made in memory stay. Ids handed out earlier for files now
// lead to no texture.
void SdlDrawResources::ForgetPictures() {
    auto& s = *m_impl;
    for (auto& [key, id] : s.pictures)
        if (id > 0) {
            auto& e = s.textures[static_cast<size_t>(id)];
            if (e.texture) SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    s.pictures.clear();
}

// Renders a glyph on first use and answers from the cache afterwards; null when it cannot be
// drawn. The pointer stays valid while this object lives, because entries are not erased and an
// unordered_map does not move them when it grows.
const GlyphQuad* SdlDrawResources::Glyph(std::string_view font, int pixelSize, FontStyle style, char32_t cp) {
    auto& s = *m_impl;
    if (!s.fonts || pixelSize < 1 || pixelSize > 512) return nullptr;
    auto fit = s.fontIds.find(std::string(font));
    if (fit == s.fontIds.end())
        fit = s.fontIds.emplace(std::string(font), static_cast<int>(s.fontIds.size())).first;
    // Underline and strike-through are drawn as lines by the canvas pass, so they share glyphs.
    unsigned drawn = static_cast<unsigned>(style) &
                     (static_cast<unsigned>(FontStyle::Bold) | static_cast<unsigned>(FontStyle::Italic));
    // Packs font, style, size and character into separate bit ranges, starting at 44, 40, 24 and
    // 0. Sizes up to 512 need 10 of the 16 bits they have. Size 16 with "A" gives 0x10000041 in
    // the low 40 bits.
    std::uint64_t key =
        (static_cast<std::uint64_t>(fit->second) << 44) | (static_cast<std::uint64_t>(drawn) << 40) |
        (static_cast<std::uint64_t>(pixelSize) << 24) | static_cast<std::uint64_t>(cp & 0xFFFFFF);
    auto it = s.glyphs.find(key);
    if (it == s.glyphs.end()) {
        std::optional<GlyphQuad> quad;
        if (auto g = s.fonts->Render(font, static_cast<FontStyle>(drawn), cp, pixelSize)) {
            int x = 0, y = 0;
            int w = g->image.width(), h = g->image.height();
            if (Impl::Page* page = s.Place(w, h, x, y)) {
                SDL_Rect area{x, y, w, h};
                // Uploads only the glyph's own rectangle, leaving its neighbours on the page as
                // they are.
                SDL_UpdateTexture(s.textures[static_cast<size_t>(page->texture)].texture, &area,
                                  g->image.pixels().data(), w * 4);
                GlyphQuad q;
                q.texture = page->texture;
                float inv = 1.0f / static_cast<float>(PageSize);
                // Texture coordinates are fractions of the page: a glyph 32 pixels wide covers
                // 32/1024, or 0.03125.
                q.uv = {static_cast<float>(x) * inv, static_cast<float>(y) * inv, static_cast<float>(w) * inv,
                        static_cast<float>(h) * inv};
                q.offset = g->offset;
                q.size = {static_cast<float>(w), static_cast<float>(h)};
                quad = q;
            }
        }
        // Stored even when empty, so a failed glyph is not rendered again.
        it = s.glyphs.emplace(key, quad).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace platform
