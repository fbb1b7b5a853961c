/*
 * Opens the SDL window with its OpenGL ES context and connects it to the engine. The constructor
 * builds the state first and only then registers the render device and the address opener, so a
 * failure on the way leaves nothing registered. In each frame `PollEvents` passes events on, and
 * `Present` draws the cursor, shows the screen image and then takes on changed settings. Sizes
 * flow both ways between `Screen` and the window, and `Mode` remembers the last state on which
 * both agreed.
 */
#include "desktop/window.h"

#include "desktop/internal/sdl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "desktop/gl_device.h"
#include "desktop/window_cursor.h"
#include "desktop/window_input.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_file.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"

namespace Desktop {

using namespace Engine;

namespace {

// The default reason is read at the moment of the call, so no other SDL call should come between
// the failure and this one. If SDL itself did not load, the caller has to pass a reason, since
// `Sdl()` would throw again.
[[noreturn]] void Fail(const std::string& what, const std::string& reason = Sdl().GetError()) {
    throw Error(what + " (" + reason + "). Use --headless to run without a window.");
}

struct VideoSystem {
    VideoSystem() {
        try {
            Sdl();
        } catch (const Error& error) {
            Fail("There is no display", error.what());
        }
        Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // `Input` does this itself.
        if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("There is no display");
        }
        // Without a display SDL falls back on drawing where nobody can see it; that has to be asked for.
        const std::string_view driver = Sdl().GetCurrentVideoDriver();
        // A driver named in the hint was asked for and is accepted.
        if ((driver == "offscreen" || driver == "dummy") && !Sdl().GetHint(SDL_HINT_VIDEODRIVER)) {
            // The destructor does not run for a constructor that throws, so the video system is
            // shut down by hand.
            Sdl().QuitSubSystem(SDL_INIT_VIDEO);
            Fail("There is no display", "no window system answers");
        }
        Sdl().InitSubSystem(SDL_INIT_GAMECONTROLLER);  // The game does without, if need be.
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { Sdl().QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER); }
};

SDL_Window* OpenWindow(const std::string& title) {
    // Attributes count only for windows and contexts created after they are set.
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        Sdl().GL_SetAttribute(channel, 8);
    }
    SDL_Window* window =
        Sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                           Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Fail("The window cannot be opened");
    }
    return window;
}

/// The leak checker looks at the end of the run, after the video system has unloaded the graphics driver. What the
/// driver keeps for the whole run is then reachable from nothing, for the driver's own data has gone, and would count
/// as lost. So builds with the checker keep every library that is loaded once the context exists.
void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and needs no keeping.
            if (info->dlpi_name && *info->dlpi_name) {
                // `RTLD_NOLOAD` finds the library that is already there instead of loading it, and
                // `RTLD_NODELETE` keeps it from being unloaded later.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

SDL_GLContext CreateContext(SDL_Window* window) {
    const SDL_GLContext context = Sdl().GL_CreateContext(window);
    if (!context) {
        Fail("The display offers no OpenGL ES 3");
    }
    KeepLoadedLibraries();
    return context;
}

List<Resolution> DisplayResolutions(int display) {
    List<Resolution> resolutions;
    // SDL lists the largest mode first, so counting down puts the smallest first. An error gives a
    // negative count and thus an empty list.
    for (int i = Sdl().GetNumDisplayModes(display) - 1; i >= 0; --i) {
        if (SDL_DisplayMode mode; Sdl().GetDisplayMode(display, i, &mode) == 0) {
            resolutions.AddUnique({mode.w, mode.h, mode.refresh_rate});
        }
    }
    return resolutions;
}

/// The screen settings that the window has taken on.
struct Mode {
    int width = Screen::Width();
    int height = Screen::Height();
    bool fullScreen = Screen::IsFullScreen();

    bool operator==(const Mode&) const = default;
};

}  // namespace

// The order of the members matters: SDL's video starts before the window, and the context comes
// before the device that uses it. They are destroyed in reverse, so the device and the cursor go
// while the context and the window still exist.
struct Window::State {
    explicit State(const std::string& title)
        : window(OpenWindow(title), Sdl().DestroyWindow),
          context(CreateContext(window.get()), Sdl().GL_DeleteContext) {}

    Letterbox CurrentLetterbox() const {
        int width = 0, height = 0;
        Sdl().GetWindowSize(window.get(), &width, &height);
        return Letterbox(Vector2(static_cast<float>(width), static_cast<float>(height)));
    }

    void FollowSettings() {
        // A new `Mode` reads the current settings from `Screen`.
        if (mode != Mode()) {
            mode = Mode();
            // A full screen keeps the desktop's resolution, and the picture is scaled to it.
            Sdl().SetWindowFullscreen(window.get(), mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!mode.fullScreen) {
                Sdl().SetWindowSize(window.get(), mode.width, mode.height);
            }
        }
        if (vSyncCount != Quality::Current().vSyncCount) {
            vSyncCount = Quality::Current().vSyncCount;
            Sdl().GL_SetSwapInterval(*vSyncCount);
        }
        cursor.Update(window.get());
    }

    void OnResized(int width, int height) {
        if (!Screen::IsFullScreen()) {
            Screen::SetResolution(width, height);
            // Without this, `FollowSettings` would take the user's resize for a changed setting
            // and set the window's size again.
            mode = Mode();
        }
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    GlDevice device;
    WindowCursor cursor;
    // Matches the window as `OpenWindow` made it, so the first `FollowSettings` switches only if a
    // full screen is wanted.
    Mode mode{.fullScreen = false};
    // Empty at first, which differs from every count, so the first `FollowSettings` always sets
    // the interval.
    std::optional<int> vSyncCount;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {
    Graphics::SetDevice(&state->device);
    Platform::SetAddressOpener([](const std::string& address) { return Sdl().OpenURL(address.c_str()) == 0; });
    Screen::SetResolutions(DisplayResolutions(Sdl().GetWindowDisplayIndex(state->window.get())));
    state->FollowSettings();
}

// The body runs before `state` is destroyed, so the engine drops its pointer to the device while
// that still exists.
Window::~Window() {
    Platform::SetAddressOpener({});
    Graphics::SetDevice(nullptr);
}

void Window::PollEvents(bool takeInput) {
    for (SDL_Event event; Sdl().PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Platform::Quit();
        } else if (!takeInput) {
            // Comes after the check for quitting, so the window can be closed during a script, but
            // resizes are skipped along with the input.
            continue;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED) {
            state->OnResized(event.window.data1, event.window.data2);
        } else {
            PostInput(event, state->CurrentLetterbox());
        }
    }
}

void Window::Present() {
    DrawList cursor;
    WindowCursor::DrawSoftwareCursor(cursor);
    // Drawn into the screen image before that is shown, so the cursor is scaled with the picture.
    state->device.DrawQuads(cursor, Graphics::ScreenImage());
    state->device.ShowInWindow(Graphics::ScreenImage(), state->CurrentLetterbox().area);
    Sdl().GL_SwapWindow(state->window.get());
    state->FollowSettings();
}

std::string Window::Screenshot() {
    const Ref<RenderTexture> image = Graphics::ScreenImage();
    std::vector<Pixel> pixels = state->device.ReadPixels(image);
    for (Pixel& pixel : pixels) {
        // Blending may leave any alpha in the image, which would make the PNG see-through in
        // places.
        pixel.a = 255;
    }
    return EncodePng(image->Width(), pixels);
}

}  // namespace Desktop
