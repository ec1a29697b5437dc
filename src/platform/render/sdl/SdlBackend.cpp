/*
 * Runs a game in an SDL window. Create starts video, then makes the window, the renderer, the
 * fonts and the drawing resources, and hooks the sprite loader and the camera drawer to them. In a
 * frame, PollEvents brings screen settings to the window and SDL events to the engine, NextDelta
 * measures time, and Present draws, shows and waits out the frame cap. Draw has the scene and
 * canvas collectors fill one shared draw list, which the painter then renders. Impl holds this
 * state, and its destructor takes it down in dependency order, also after a Create that failed
 * halfway.
 */
#include "platform/render/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/CanvasCollector.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/FontLibrary.h"
#include "platform/render/sdl/SceneCollector.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/render/sdl/SdlKeyMap.h"
#include "platform/render/sdl/SdlPainter.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/SpriteCatalog.h"

namespace platform {

namespace {
// The average of each block of the frame, one pixel per block, top row first.
std::vector<Color32> Downscaled(const PixelImage& frame, int width, int height) {
    // The output has the target's size even when there is nothing to average, so a failed capture
    // still yields a full set of default pixels.
    std::vector<Color32> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    if (frame.empty() || width <= 0 || height <= 0) return out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Neighbouring blocks share their edges, so no column is skipped: 1280 columns into 3
            // gives 0-426, 426-853 and 853-1280, ends excluded. When the target is wider than the
            // frame a block would be empty; the max keeps one pixel in it, so n below is never
            // zero.
            const int x0 = x * frame.width() / width, x1 = std::max(x0 + 1, (x + 1) * frame.width() / width);
            const int y0 = y * frame.height() / height, y1 = std::max(y0 + 1, (y + 1) * frame.height() / height);
            unsigned long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int fy = y0; fy < y1; ++fy)
                for (int fx = x0; fx < x1; ++fx) {
                    Color32 c = frame.At(fx, fy);
                    r += c.r, g += c.g, b += c.b, a += c.a, ++n;
                }
            out[static_cast<std::size_t>(y) * width + x] = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                                             static_cast<uint8_t>(b / n), static_cast<uint8_t>(a / n)};
        }
    return out;
}

// The same mask starts and quits SDL, which counts subsystem users, so the two calls balance.
constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
constexpr float MaxDelta = 1.0f / 3.0f;  // a stall (a dragged window, a breakpoint) is not a time jump
// Frames per second while the application has no focus and is not set to run in the background.
constexpr int BackgroundFrameRate = 15;

// These two SDL drivers have no desktop behind them. A null name, meaning no driver is running,
// counts as having one.
bool DriverIsWindowless(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
}  // namespace

// The window's whole state. SDL objects are raw pointers owned here and freed in the destructor;
// both collectors keep a reference to the draw resources and must go before them.
struct SdlBackend::Impl {
    SdlBackendOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<FontLibrary> fonts;
    std::shared_ptr<const FontMetrics> metrics;
    // Shared so that the sprite loader can hold it weakly and notice when it is gone.
    std::shared_ptr<SdlDrawResources> resources;
    std::unique_ptr<SceneCollector> scene;
    std::unique_ptr<CanvasCollector> canvas;
    SdlPainter painter;
    DrawList list;
    SdlFrameStats stats;
    std::vector<KeyCode> held;  // pressed through this window, released if focus goes
    // The Screen::ChangeCount already dealt with; a different count means the settings moved
    // since.
    int seenChanges = 0;
    // No vertical sync is asked of the renderer when this is set; the clock alone keeps the rate.
    bool software = false;
    bool windowless = false;  // offscreen or dummy: no desktop whose size would limit the window
    // Performance counter at the last NextDelta; 0 until the first call.
    Uint64 lastTick = 0;
    // Performance counter value at which the current frame may end, moved on by Throttle.
    Uint64 nextFrame = 0;
    long long presented = 0;

    // The engine's hooks are cleared first, since they lead back into this object. Then users go
    // before what they use: collectors, textures, fonts, renderer, window, SDL. The null checks
    // let it run on a half-built backend.
    ~Impl() {
        if (window) SDL_StopTextInput();
        SpriteCatalog::SetLoader(nullptr);
        Camera::SetDrawer(nullptr);
        if (metrics) FontMetrics::Set(nullptr);
        scene.reset();
        canvas.reset();
        resources.reset();  // textures go before their renderer
        metrics.reset();
        fonts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(Subsystems);
    }

    // Size of the drawing surface in pixels, or the window's own size when the renderer cannot
    // tell. Both values start at zero, so a double failure does not leave them unset.
    void OutputSize(int& w, int& h) const {
        w = h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSize(window, &w, &h);
    }

    // Tells the screen settings what the window and its display offer.
    void ReportWindow() {
        // SDL answers with a negative index on failure; the first display stands in.
        int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        std::vector<Resolution> list;
        int modes = SDL_GetNumDisplayModes(display);
        for (int i = 0; i < modes; ++i) {
            SDL_DisplayMode m;
            // A display without modes (the offscreen one) reports 0 x 0: no size to offer.
            if (SDL_GetDisplayMode(display, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
            // A rate of 0 means the display does not state one; 60 is taken.
            Resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
            // SDL can list one size and rate several times, for different pixel formats, and the
            // list should offer it once.
            if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
        }
        // Smallest first, as the settings panel lists them.
        std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
            if (a.width != b.width) return a.width < b.width;
            if (a.height != b.height) return a.height < b.height;
            return a.refreshRate < b.refreshRate;
        });
        SDL_DisplayMode desktop;
        // The current resolution is the desktop's where known, otherwise the largest mode in the
        // sorted list.
        Resolution current = list.empty() ? Resolution{} : list.back();
        if (SDL_GetDesktopDisplayMode(display, &desktop) == 0)
            current = {desktop.w, desktop.h, desktop.refresh_rate > 0 ? desktop.refresh_rate : 60};
        int w = 0, h = 0;
        OutputSize(w, h);
        // A display without modes offers one choice, the window's own size.
        if (list.empty() && w > 0 && h > 0) list.push_back({w, h, 60});
        if (current.width <= 0 || current.height <= 0) current = list.empty() ? Resolution{} : list.back();
        // With neither modes nor a window size there is nothing to offer, and the earlier list is
        // left alone.
        if (!list.empty()) Screen::SetSupportedResolutions(list, current);
        Screen::SetWindowSize(w, h);
    }

    // Brings the window in line with the settings: full screen first, then size, then vertical
    // sync. The size reached is reported back at the end, since the desktop may not grant the one
    // asked for.
    void ApplyScreenSettings() {
        bool wantFull = Screen::fullScreen();
        bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        // Desktop full screen covers the display without switching its video mode. Its flag
        // includes the SDL_WINDOW_FULLSCREEN bit, so the test above recognises it.
        if (wantFull != isFull) SDL_SetWindowFullscreen(window, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!wantFull) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (Screen::width() > 0 && Screen::height() > 0 &&
                (w != Screen::width() || h != Screen::height()))
                FitOnDesktop(Screen::width(), Screen::height());
        }
        // The renderer only knows sync on or off; a count of 2 or more is honoured by the divided
        // rate in FrameCap.
        if (!software) SDL_RenderSetVSync(renderer, QualitySettings::vSyncCount() > 0 ? 1 : 0);
        int w = 0, h = 0;
        OutputSize(w, h);
        Screen::SetWindowSize(w, h);
    }

    // Sizes the window as asked, but never beyond the desktop's usable area, and moves it back
    // inside when it would hang off an edge: a resolution as large as the display is a full-size
    // window, not one whose corner is off the screen.
    void FitOnDesktop(int w, int h) {
        SDL_Rect usable;
        int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        // Without a known desktop area there is nothing to fit into, so the size is set as asked.
        if (windowless || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
            SDL_SetWindowSize(window, w, h);
            return;
        }
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        // Room for the window's content once borders are taken off. With a usable area of
        // 1920x1040 and a 30-pixel title bar, 1920x1010 is left, and a request for 1920x1080 is
        // cut to that.
        int roomW = std::max(1, usable.w - left - right), roomH = std::max(1, usable.h - top - bottom);
        w = std::min(w, roomW);
        h = std::min(h, roomH);
        SDL_SetWindowSize(window, w, h);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        // SDL positions the content, not the frame, so the smallest allowed corner lies one border
        // inside the usable area.
        int minX = usable.x + left, minY = usable.y + top;
        if (x < minX || y < minY || x + w > minX + roomW || y + h > minY + roomH)
            SDL_SetWindowPosition(window, minX + (roomW - w) / 2, minY + (roomH - h) / 2);
    }

    // Passes the press on and remembers the key once, so that losing focus can release it.
    void Press(KeyCode k) {
        Input::PressKey(k);
        if (std::find(held.begin(), held.end(), k) == held.end()) held.push_back(k);
    }
    void Release(KeyCode k) {
        Input::ReleaseKey(k);
        std::erase(held, k);
    }
    // Releases what was pressed through this window. The list is emptied only after the loop that
    // reads it.
    void ReleaseAll() {
        for (KeyCode k : held) Input::ReleaseKey(k);
        held.clear();
    }

    // Flips SDL's downward y to the engine's upward one: in an output 720 rows high, y 0 becomes
    // 719 and y 719 becomes 0.
    void SetMouse(int x, int y) {
        int w = 0, h = 0;
        OutputSize(w, h);
        // The engine counts rows from the bottom; the top row is height - 1.
        Input::SetMousePosition({static_cast<float>(x), static_cast<float>(h - 1 - y)});
    }

    // Translates one SDL event into engine state; event types not listed are ignored.
    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        Application::Quit();
                        break;
                    // SDL sends this for a resize by the user as well as for one made by the
                    // program, so one case covers both.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        OutputSize(w, h);
                        Screen::SetWindowSize(w, h);
                        break;
                    }
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        Input::MouseLeft();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Keys let go of in another window would otherwise stay held here.
                        ReleaseAll();
                        Application::SetFocus(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped: a key held down counts as a single press.
                if (e.type == SDL_KEYDOWN && e.key.repeat) break;
                KeyCode keys[2];
                // One physical key can stand for up to two key codes, and both go down and up
                // together. For a key without a code n is 0 and nothing happens.
                int n = KeyCodesFromSdl(e.key.keysym.sym, e.key.keysym.scancode, keys);
                for (int i = 0; i < n; ++i) e.type == SDL_KEYDOWN ? Press(keys[i]) : Release(keys[i]);
                break;
            }
            case SDL_MOUSEMOTION:
                SetMouse(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // The position is set before the button, so a click counts at the place where it
                // was made.
                SetMouse(e.button.x, e.button.y);
                int b = MouseButtonFromSdl(e.button.button);
                if (b < 0) break;
                // Buttons join the held list as key codes counted from Mouse0, so ReleaseAll
                // covers them too. A button without an engine number has already left above.
                KeyCode k = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + b);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    Input::PressMouse(b);
                    if (std::find(held.begin(), held.end(), k) == held.end()) held.push_back(k);
                } else {
                    Input::ReleaseMouse(b);
                    std::erase(held, k);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                // With reversed scrolling SDL hands over negated amounts and says so; the sign is
                // turned back.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::AddScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            // Typed text arrives apart from key events, already shaped by the keyboard layout,
            // because Create started text input.
            case SDL_TEXTINPUT:
                Input::TypeText(e.text.text);
                break;
            default:
                break;
        }
    }

    // Frames per second to keep to, 0 for no limit. Vertical sync wins over the target frame rate:
    // a 60 Hz display with a sync count of 2 gives 30, and the max keeps a large count from
    // reaching 0.
    int FrameCap() const {
        int cap = 0;
        if (QualitySettings::vSyncCount() > 0) {
            SDL_DisplayMode mode;
            int refresh = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                              ? mode.refresh_rate
                              : 60;
            cap = std::max(1, refresh / QualitySettings::vSyncCount());
        } else if (Application::targetFrameRate() > 0) {
            cap = Application::targetFrameRate();
        }
        // In the background the lower of the two rates holds, and a game without a limit gets one.
        if (!Application::isFocused() && !Application::runInBackground())
            cap = cap > 0 ? std::min(cap, BackgroundFrameRate) : BackgroundFrameRate;
        return cap;
    }

    // Waits out the rest of the frame. A real vertical sync has usually waited already; the software
    // renderer has none, so the same rate is kept by the clock.
    void Throttle() {
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 now = SDL_GetPerformanceCounter();
        int cap = options.limitFrameRate ? FrameCap() : 0;
        // Without a cap the deadline follows the clock, so a cap set later starts from the present
        // moment.
        if (cap <= 0) {
            nextFrame = now;
            return;
        }
        Uint64 period = freq / static_cast<Uint64>(cap);
        // The deadline advances by whole periods instead of restarting from now, so small
        // oversleeps do not add up. It is reset when it lies more than one period in the past, or
        // more than two ahead, as after a change from a low cap to a high one.
        nextFrame += period;
        if (nextFrame + period < now || nextFrame > now + 2 * period)
            nextFrame = now;  // fell behind: no catching up
        // One sleep for the whole wait: zero-length delays for the last millisecond would keep a core
        // busy through every frame. Only an early wake (a signal) sleeps again.
        while (now < nextFrame) {
            // Counter ticks become nanoseconds, multiplied before dividing to keep precision. The
            // wait is at most two periods here, which keeps the product within 64 bits.
            std::this_thread::sleep_for(std::chrono::nanoseconds((nextFrame - now) * 1000000000ull / freq));
            now = SDL_GetPerformanceCounter();
        }
    }
};

SdlBackend::SdlBackend() : m_impl(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
SdlBackend::~SdlBackend() = default;

// Builds the backend step by step. Each failure below the first returns through fail, whose
// message is put together before the backend is destroyed and SDL's error text could change.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<SdlBackend>();
    };
    if (SDL_InitSubSystem(Subsystems) != 0) return fail(std::string("cannot start video: ") + SDL_GetError());
    // From here on Impl's destructor pairs the SDL start above, whichever way this function ends.
    // The constructor is private, hence no make_unique.
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    Impl& s = *backend->m_impl;
    s.options = options;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const char* driver = SDL_GetCurrentVideoDriver();
    bool windowless = DriverIsWindowless(driver);
    // Width and height are chosen separately: the option if positive, otherwise the screen
    // setting. If either is still not positive, both fall back to 1280x720.
    int w = options.width > 0 ? options.width : Screen::width();
    int h = options.height > 0 ? options.height : Screen::height();
    if (w <= 0 || h <= 0) w = 1280, h = 720;
    SDL_Rect usable;
    // Only a width taken from the settings is limited; one given in the options is kept as asked.
    // A usable area of 1920x1040 allows at most 1728x936.
    if (!windowless && options.width <= 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // A window taller than the desktop would hide its own bottom edge.
        w = std::min(w, usable.w * 9 / 10);
        h = std::min(h, usable.h * 9 / 10);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // A hidden window stays a plain one, since full screen would take over the display.
    if (Screen::fullScreen() && !options.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!s.window) return fail(std::string("cannot open a window: ") + SDL_GetError());

    s.windowless = windowless;
    // Windowless drivers go straight to the software renderer.
    s.software = options.software || windowless;
    if (!s.software) {
        Uint32 rflags =
            SDL_RENDERER_ACCELERATED | (QualitySettings::vSyncCount() > 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
        s.renderer = SDL_CreateRenderer(s.window, -1, rflags);
        if (!s.renderer)
            Log::Warning(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    }
    // Reached by choice or because no accelerated renderer could be made; the flag must then say
    // software, so that vertical sync is left alone.
    if (!s.renderer) {
        s.software = true;
        // Without a display the software renderer's pixels are the window's: no GL texture behind them
        // (which the offscreen driver would have to fake, leaking as it goes).
        if (windowless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!s.renderer) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);

    // Missing fonts are not fatal: without a library the resources return no glyphs and the rest
    // is still drawn.
    s.fonts = FontLibrary::Open();
    if (!s.fonts) Log::Error("no font could be opened: labels are not drawn");
    // Made before the collectors, which keep a reference to it.
    s.resources = std::make_shared<SdlDrawResources>(s.renderer, s.fonts);
    s.scene = std::make_unique<SceneCollector>(*s.resources);
    s.canvas = std::make_unique<CanvasCollector>(*s.resources);
    if (s.fonts) {
        s.metrics = std::make_shared<TtfFontMetrics>(s.fonts);
        FontMetrics::Set(s.metrics);
    }
    // Layouts ask picture sizes of the same files the window draws.
    std::weak_ptr<SdlDrawResources> weak = s.resources;
    // The weak pointer keeps the loader from prolonging the textures' life: once they are gone it
    // finds no sprite. A texture id of 0 means the picture is missing and gives no size either.
    SpriteCatalog::SetLoader([weak](std::string_view path) -> std::optional<SpriteInfo> {
        auto res = weak.lock();
        if (!res) return std::nullopt;
        int texture = res->Picture(path);
        if (texture == 0) return std::nullopt;
        SpriteInfo info;
        info.size = res->TextureSize(texture);
        return info;
    });

    // A camera asked to draw once gets the frame as the window shows it, scaled down to its target.
    SdlBackend* self = backend.get();
    // Uses the complete frame, with the cameras that draw to the window and the interface, not
    // just this camera's view. The target is attached again before the pixels are stored.
    Camera::SetDrawer([self](Camera& camera, RenderTexture& target) {
        // The frame is laid out for the window, so the camera measures the window while it is drawn.
        camera.SetTargetTexture(nullptr);
        PixelImage frame = self->CaptureFrame();
        camera.SetTargetTexture(&target);
        target.pixels() = Downscaled(frame, target.width(), target.height());
    });

    SDL_StartTextInput();
    s.ReportWindow();
    // Read after ReportWindow, so changes counted up to here are not applied to the window again
    // by the first PollEvents.
    s.seenChanges = Screen::ChangeCount();
    if (!s.software) SDL_RenderSetVSync(s.renderer, QualitySettings::vSyncCount() > 0 ? 1 : 0);
    s.nextFrame = SDL_GetPerformanceCounter();
    Log::Info("window " + std::to_string(backend->width()) + "x" + std::to_string(backend->height()) +
              " on " + backend->videoDriver() + ", drawing with " + backend->rendererName());
    return backend;
}

// Settings reach the window before events are read, so resize events caused by them can be handled
// in the same call.
void SdlBackend::PollEvents() {
    Impl& s = *m_impl;
    // A count going from 7 to 8 is a change to apply; one going from 7 to 2 means counting began
    // anew, and the window reports itself instead.
    int changes = Screen::ChangeCount();
    if (changes < s.seenChanges) {
        // The world was reset: the screen settings start again from what the window is.
        s.ReportWindow();
        s.seenChanges = changes;
    } else if (changes != s.seenChanges) {
        s.seenChanges = changes;
        s.ApplyScreenSettings();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) s.Handle(e);
}

// Seconds since the previous call, or the fixed step when one is set. The first call has nothing
// to measure from and answers 1/60.
float SdlBackend::NextDelta() {
    Impl& s = *m_impl;
    if (s.options.fixedDelta > 0) return s.options.fixedDelta;
    Uint64 now = SDL_GetPerformanceCounter();
    if (s.lastTick == 0) {
        s.lastTick = now;
        return 1.0f / 60.0f;
    }
    float dt = static_cast<float>(static_cast<double>(now - s.lastTick) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    // Moved on by the full time even when the result is clamped: after a stall of 2 seconds the
    // game gets 1/3 and the rest is dropped, not spread over later frames.
    s.lastTick = now;
    return std::clamp(dt, 1e-4f, MaxDelta);
}

// Renders the world as it stands, without showing it or counting a frame; Present and CaptureFrame
// both build on it.
void SdlBackend::Draw() {
    Impl& s = *m_impl;
    int w = 0, h = 0;
    s.OutputSize(w, h);
    // Keep cameras and canvases measuring the window, unless the game has a change of its own pending.
    if ((Screen::width() != w || Screen::height() != h) && Screen::ChangeCount() == s.seenChanges)
        Screen::SetWindowSize(w, h);
    s.list.Clear();
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    // The order decides what covers what: the interface is appended after the scene and so lies on
    // top.
    s.scene->Collect(w, h, s.list);
    s.canvas->Collect(w, h, s.list);
    s.painter.Paint(s.renderer, s.list, *s.resources);
    // Figures of the latest Draw, which may have been made for a capture and not for the window.
    s.stats.sceneItems = s.scene->itemCount();
    s.stats.graphics = s.canvas->graphicCount();
    s.stats.triangles = s.list.triangleCount();
    s.stats.batches = static_cast<int>(s.list.batches().size());
}

// The wait comes after showing, so a finished picture is not held back by the frame cap.
void SdlBackend::Present() {
    Impl& s = *m_impl;
    Draw();
    SDL_RenderPresent(s.renderer);
    ++s.presented;
    s.Throttle();
}

// Leaves the frame count, the statistics and the frame cap untouched, so its time is that of
// clearing and showing alone.
void SdlBackend::PresentEmpty() {
    Impl& s = *m_impl;
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderPresent(s.renderer);
}

// Draws anew and reads the pixels before any present, since SDL does not keep the back buffer's
// contents after one. An empty image means the reading failed.
PixelImage SdlBackend::CaptureFrame() {
    Impl& s = *m_impl;
    // A capture taken between frames still sees layouts made since the last one.
    Canvas::ForceUpdateCanvases();
    Draw();
    int w = 0, h = 0;
    s.OutputSize(w, h);
    PixelImage image(w, h);
    // Four bytes a pixel and rows without gaps, matching the image's own w by h storage.
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), w * 4) !=
        0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return image;
}

// An empty image has already been logged by CaptureFrame, so it only ends the call here.
bool SdlBackend::SaveScreenshot(const std::string& path) {
    PixelImage image = CaptureFrame();
    if (image.empty()) return false;
    if (!image.SavePng(path)) return false;
    Log::Info("screenshot written to " + path);
    return true;
}

int SdlBackend::width() const {
    int w = 0, h = 0;
    m_impl->OutputSize(w, h);
    return w;
}

int SdlBackend::height() const {
    int w = 0, h = 0;
    m_impl->OutputSize(w, h);
    return h;
}

// Empty while no video driver is running.
std::string SdlBackend::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_impl->renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

// Counts Present only; captures and empty frames are left out.
long long SdlBackend::presentedFrames() const {
    return m_impl->presented;
}

// The reference stays good as long as the backend, but its numbers change with the next Draw.
const SdlFrameStats& SdlBackend::lastFrameStats() const {
    return m_impl->stats;
}

}  // namespace platform
