#pragma once

#include <SDL.h>

namespace Desktop {

// The SDL functions that the window and the sound call. Each name in the list becomes a member of `SdlFunctions` with
// SDL's own type, looked up in the library by SDL's name for it.
// clang-format off
#define QARN_SDL_FUNCTIONS(Function) \
    Function(CloseAudioDevice) \
    Function(CreateColorCursor) \
    Function(CreateRGBSurfaceWithFormatFrom) \
    Function(CreateWindow) \
    Function(DestroyWindow) \
    Function(FreeCursor) \
    Function(FreeSurface) \
    Function(GL_CreateContext) \
    Function(GL_DeleteContext) \
    Function(GL_SetAttribute) \
    Function(GL_SetSwapInterval) \
    Function(GL_SwapWindow) \
    Function(GameControllerClose) \
    Function(GameControllerFromInstanceID) \
    Function(GameControllerOpen) \
    Function(GetCurrentVideoDriver) \
    Function(GetDefaultCursor) \
    Function(GetDisplayMode) \
    Function(GetError) \
    Function(GetHint) \
    Function(GetNumDisplayModes) \
    Function(GetQueuedAudioSize) \
    Function(GetTouchDeviceType) \
    Function(GetWindowDisplayIndex) \
    Function(GetWindowSize) \
    Function(InitSubSystem) \
    Function(OpenAudioDevice) \
    Function(OpenURL) \
    Function(PauseAudioDevice) \
    Function(PollEvent) \
    Function(QueueAudio) \
    Function(QuitSubSystem) \
    Function(SetCursor) \
    Function(SetHint) \
    Function(SetRelativeMouseMode) \
    Function(SetWindowFullscreen) \
    Function(SetWindowMouseGrab) \
    Function(SetWindowSize) \
    Function(ShowCursor)
// clang-format on

struct SdlFunctions {
#define QARN_SDL_MEMBER(name) decltype(&SDL_##name) name;
    QARN_SDL_FUNCTIONS(QARN_SDL_MEMBER)
#undef QARN_SDL_MEMBER
};

/// SDL, loaded on the first call. The player loads it only for a window or the sound, so that a run with neither
/// does not load it, nor the libraries of the window systems, sound servers and sound formats that it needs.
/// Throws when SDL is not installed or lacks one of the functions.
const SdlFunctions& Sdl();

}  // namespace Desktop
