#include "desktop/internal/sdl.h"

#include <dlfcn.h>

namespace Desktop {

namespace {

/// The name under which SDL 2 keeps its interface.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

template <class Pointer>
void Find(void* library, Pointer& function, const std::string& name) {
    function = reinterpret_cast<Pointer>(dlsym(library, name.c_str()));
    if (!function) {
        throw Error(std::string(kLibrary) + " has no " + name);
    }
}

SdlFunctions Load() {
    // SDL stays loaded until the player ends, as a library that it linked would.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw Error(std::string("SDL cannot be loaded: ") + dlerror());
    }
    SdlFunctions functions;
#define QARN_SDL_FIND(name) Find(library, functions.name, "SDL_" #name);
    QARN_SDL_FUNCTIONS(QARN_SDL_FIND)
#undef QARN_SDL_FIND
    return functions;
}

}  // namespace

const SdlFunctions& Sdl() {
    static const SdlFunctions functions = Load();
    return functions;
}

}  // namespace Desktop
