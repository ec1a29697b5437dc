/*
 * Finds font files in the data folder, opens them through SDL_ttf and supplies glyph pictures and
 * text measurements. A request goes from font name to file in Resolve, then to an open face in
 * Face, with FaceFor turning to other files when the chosen font lacks a character. Resolved
 * paths, faces and the fallback list are cached in Impl, which owns the faces and must close them
 * before SDL_ttf shuts down. TtfFontMetrics sits on top, measuring at one reference size and
 * scaling the result, so layout at a new point size needs no further face.
 */
#include "platform/render/sdl/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// A file name without extension: Resolve tries it with "-Bold" and FindFile adds the extension.
constexpr const char* DefaultFont = "DejaVuSans";
// Fonts come from the data folder only, so an installed copy renders the same anywhere: the
// default font and, for Chinese, Japanese and Korean glyphs, the fallback font beside it.
std::vector<fs::path> FontDirs() {
    std::vector<fs::path> dirs;
    // Without a data path the list is empty, Resolve finds no file and Open fails.
    if (!Application::dataPath().empty())
        dirs.push_back(fs::path(Application::dataPath()) / "Assets" / "Fonts");
    return dirs;
}

// A font name from data names a file in the fonts folder, never a path.
bool IsPlainName(std::string_view name) {
    // Separators, colons and the dot names are refused so that joining the name to a folder cannot
    // lead out of it. Resolve treats a refused name as absent and goes on to the default font.
    if (name.empty() || name.size() > 96 || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos;
}

std::string FindFile(const std::vector<fs::path>& dirs, const std::string& stem) {
    std::error_code ec;
    for (const auto& dir : dirs)
        for (const char* ext : {".ttf", ".otf"}) {
            fs::path p = dir / (stem + ext);
            // The error_code overload reports an unreadable entry as "not a file" instead of
            // throwing.
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    return {};
}
}  // namespace

struct FontLibrary::Impl {
    struct Resolved {
        std::string path;
        bool syntheticBold = false;
    };
    std::map<std::string, TTF_Font*, std::less<>> faces;    // "path|size|style"
    std::map<std::string, Resolved, std::less<>> resolved;  // "dataPath|font|bold"
    std::string fallbackDataPath;
    bool fallbacksListed = false;
    std::vector<std::string> fallbacks;
    std::string missingLogged;

    ~Impl() {
        // Entries may be null, because Face also remembers files that failed to open.
        for (auto& [key, face] : faces)
            if (face) TTF_CloseFont(face);
    }

    // The requested font is exhausted before the default is tried: bold "Foo" looks for Foo-Bold,
    // Foo, DejaVuSans-Bold, then DejaVuSans, each as .ttf before .otf. A miss is cached as an
    // empty path, so a file added later under the same data path is not noticed.
    Resolved Resolve(std::string_view font, bool bold) {
        std::string key = Application::dataPath() + "|" + std::string(font) + (bold ? "|b" : "|r");
        if (auto it = resolved.find(key); it != resolved.end()) return it->second;
        auto dirs = FontDirs();
        Resolved r;
        for (std::string stem :
             {IsPlainName(font) ? std::string(font) : std::string(), std::string(DefaultFont)}) {
            if (stem.empty()) continue;
            if (bold) {
                r.path = FindFile(dirs, stem + "-Bold");
                if (!r.path.empty()) break;
            }
            r.path = FindFile(dirs, stem);
            if (!r.path.empty()) {
                // A regular file standing in for bold is marked, so that SynthStyle has SDL_ttf
                // thicken it.
                r.syntheticBold = bold;
                break;
            }
        }
        resolved[key] = r;
        return r;
    }

    TTF_Font* Face(const std::string& path, int size, int style) {
        if (path.empty() || size <= 0) return nullptr;
        // Style belongs in the key because it is set on the face itself; sharing one face between
        // styles would change glyphs for its other users.
        std::string key = path + "|" + std::to_string(size) + "|" + std::to_string(style);
        if (auto it = faces.find(key); it != faces.end()) return it->second;
        TTF_Font* face = TTF_OpenFont(path.c_str(), size);
        if (!face) {
            Log::Error("cannot open font " + path + ": " + TTF_GetError());
        } else {
            TTF_SetFontStyle(face, style);
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        }
        // A failed open is stored as null, so it is logged and tried once per key rather than for
        // each character drawn.
        faces[key] = face;
        return face;
    }

    int SynthStyle(const Resolved& r, FontStyle style) const {
        int s = TTF_STYLE_NORMAL;
        if (r.syntheticBold) s |= TTF_STYLE_BOLD;
        // Italic is synthesised whenever asked for, since Resolve looks for no italic files.
        if (HasStyle(style, FontStyle::Italic)) s |= TTF_STYLE_ITALIC;
        return s;
    }

    const std::vector<std::string>& Fallbacks() {
        // The list is rebuilt when the data path changes, which also replaces the contents behind
        // the returned reference.
        if (fallbacksListed && fallbackDataPath == Application::dataPath()) return fallbacks;
        fallbacksListed = true;
        fallbackDataPath = Application::dataPath();
        fallbacks.clear();
        std::error_code ec;
        for (const auto& dir : FontDirs()) {
            if (!fs::is_directory(dir, ec)) continue;
            std::vector<std::string> here;
            for (const auto& entry : fs::directory_iterator(dir, ec)) {
                auto ext = entry.path().extension().string();
                if (ext == ".ttf" || ext == ".otf") here.push_back(entry.path().string());
            }
            std::sort(here.begin(), here.end());  // directory order is not stable across machines
            fallbacks.insert(fallbacks.end(), here.begin(), here.end());
        }
        return fallbacks;
    }

    // The face that has the glyph: the font itself, else the first other font that does.
    TTF_Font* FaceFor(std::string_view font, FontStyle style, char32_t cp, int size) {
        Resolved r = Resolve(font, HasStyle(style, FontStyle::Bold));
        TTF_Font* primary = Face(r.path, size, SynthStyle(r, style));
        // A null primary is returned at once: an unusable font or size does not start a search of
        // the fallbacks.
        if (!primary || TTF_GlyphIsProvided32(primary, cp)) return primary;
        // Fallbacks are picked by path without looking for a bold partner, so bold is synthesised
        // on them.
        Resolved plain{"", HasStyle(style, FontStyle::Bold)};
        for (const auto& path : Fallbacks()) {
            if (path == r.path) continue;
            TTF_Font* f = Face(path, size, SynthStyle(plain, style));
            if (f && TTF_GlyphIsProvided32(f, cp)) return f;
        }
        // When no file has the character the primary is used after all, so Advance and Render
        // settle on the same face.
        return primary;
    }
};

FontLibrary::FontLibrary() : m_impl(std::make_unique<Impl>()) {}

FontLibrary::~FontLibrary() {
    // The faces must be closed while SDL_ttf is still running, so Impl goes first instead of
    // waiting for member destruction after this body.
    m_impl.reset();
    TTF_Quit();
}

std::shared_ptr<FontLibrary> FontLibrary::Open() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<FontLibrary> lib(new FontLibrary());
    // An empty name resolves straight to the default font, so this checks that its regular file
    // exists; a bold file alone is not enough.
    if (lib->ResolvePath({}, false).empty()) {
        Log::Error("no font found: expected " + std::string(DefaultFont) +
                   ".ttf in the data folder's Assets/Fonts");
        return nullptr;  // the destructor balances TTF_Init
    }
    return lib;
}

std::string FontLibrary::ResolvePath(std::string_view font, bool bold) const {
    return m_impl->Resolve(font, bold).path;
}

float FontLibrary::Advance(std::string_view font, FontStyle style, char32_t cp, int pixelSize) {
    TTF_Font* face = m_impl->FaceFor(font, style, cp, pixelSize);
    int advance = 0;
    // Without a face or metrics the advance is half the size, 10 pixels at size 20, so text keeps
    // its spacing.
    if (!face ||
        TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return 0.5f * static_cast<float>(pixelSize);
    return static_cast<float>(advance);
}

float FontLibrary::LineSkip(std::string_view font, int pixelSize) {
    // Line metrics come from the regular face of the font itself, so neither weight nor a fallback
    // glyph alters the line spacing.
    auto r = m_impl->Resolve(font, false);
    TTF_Font* face = m_impl->Face(r.path, pixelSize, TTF_STYLE_NORMAL);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : 1.2f * static_cast<float>(pixelSize);
}

float FontLibrary::Ascent(std::string_view font, int pixelSize) {
    auto r = m_impl->Resolve(font, false);
    TTF_Font* face = m_impl->Face(r.path, pixelSize, TTF_STYLE_NORMAL);
    return face ? static_cast<float>(TTF_FontAscent(face)) : 0.9f * static_cast<float>(pixelSize);
}

std::optional<RenderedGlyph> FontLibrary::Render(std::string_view font, FontStyle style, char32_t cp,
                                                 int pixelSize) {
    // Blank characters have no ink and need no picture; their width still comes from Advance.
    if (pixelSize < 1 || cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0x3000 ||
        cp == 0xA0)
        return std::nullopt;
    TTF_Font* face = m_impl->FaceFor(font, style, cp, pixelSize);
    if (!face) return std::nullopt;
    // Stays 0 if the metrics call fails, which places the surface at the pen.
    int minx = 0;
    TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, nullptr, nullptr, nullptr, nullptr);
    // Drawn in white so that the shape is carried by alpha alone.
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    // RGBA32 means red, green, blue, alpha in byte order on any platform, which is what lets
    // alphaAt read byte 3 of a pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return std::nullopt;
    SDL_LockSurface(s);
    auto alphaAt = [&](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[static_cast<ptrdiff_t>(y) * s->pitch + x * 4 + 3];
    };
    // Crop to the ink: the rendered surface is a whole line tall.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    // The bounds start inside out, with x1 at -1, so a surface without ink leaves x1 below x0 and
    // no glyph is returned.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(x, y) > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    std::optional<RenderedGlyph> out;
    if (x1 >= x0) {
        RenderedGlyph g;
        // Both bounds are inclusive, hence the +1: ink in columns 3 to 10 is 8 pixels wide. The
        // vertical offset is measured from the baseline with y down, so ink starting at row 8
        // under an ascent of 30 gives -22.
        g.image = PixelImage(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) g.image.Set(x - x0, y - y0, Color32{255, 255, 255, alphaAt(x, y)});
        // The surface starts at the glyph's left bearing when that is negative, at the pen otherwise.
        g.offset = {static_cast<float>(std::min(0, minx) + x0),
                    static_cast<float>(y0 - TTF_FontAscent(face))};
        out = std::move(g);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

// ---- metrics for the toolkit ----

struct TtfFontMetrics::Cache {
    // Lookups by the label's font name without copying it into a string each time.
    struct NameHash {
        using is_transparent = void;
        // The transparent hash works together with std::equal_to<> to allow a find by string_view;
        // a string is built when a font is first stored.
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct PerFont {
        std::unordered_map<std::uint64_t, float> advances;  // per em, by code point and weight
        // Negative means not measured yet.
        float lineSkip = -1;
        float ascent = -1;
    };
    std::unordered_map<std::string, PerFont, NameHash, std::equal_to<>> fonts;
    // The reference survives later insertions, because an unordered_map does not move its elements
    // when it grows.
    PerFont& For(std::string_view font) {
        auto it = fonts.find(font);
        if (it == fonts.end()) it = fonts.emplace(std::string(font), PerFont{}).first;
        return it->second;
    }
};

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<FontLibrary> library)
    : m_library(std::move(library)), m_cache(std::make_unique<Cache>()) {}

TtfFontMetrics::~TtfFontMetrics() = default;

float TtfFontMetrics::Advance(char32_t cp, float pointSize, FontStyle style, std::string_view font) const {
    bool bold = HasStyle(style, FontStyle::Bold);
    auto& f = m_cache->For(font);
    // The lowest bit holds the weight and the rest the code point: 'A' is 65, so regular is 130
    // and bold 131. Italic is left out, so italic text shares the advance of its upright weight.
    std::uint64_t key = (static_cast<std::uint64_t>(cp) << 1) | (bold ? 1u : 0u);
    auto it = f.advances.find(key);
    if (it == f.advances.end()) {
        float px = m_library->Advance(font, bold ? FontStyle::Bold : FontStyle::Normal, cp, ReferenceSize);
        it = f.advances.emplace(key, px / static_cast<float>(ReferenceSize)).first;
    }
    // The stored value is a share of the point size: 0.6 gives 12 at size 20. Widths therefore
    // scale evenly instead of following the rounding at each pixel size.
    return it->second * pointSize;
}

float TtfFontMetrics::LineHeight(float pointSize, std::string_view font) const {
    auto& f = m_cache->For(font);
    // Measured on first use and then kept, so this const method still writes to the cache.
    if (f.lineSkip < 0)
        f.lineSkip = m_library->LineSkip(font, ReferenceSize) / static_cast<float>(ReferenceSize);
    return f.lineSkip * pointSize;
}

float TtfFontMetrics::Ascent(float pointSize, std::string_view font) const {
    auto& f = m_cache->For(font);
    if (f.ascent < 0) f.ascent = m_library->Ascent(font, ReferenceSize) / static_cast<float>(ReferenceSize);
    return f.ascent * pointSize;
}

}  // namespace platform
