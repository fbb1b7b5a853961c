# The distribution's libraries; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(UNICODE REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET bullet box2d freetype2 stb libzip zlib libdeflate ogg vorbis vorbisfile libjpeg spng)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
# The player loads SDL when it opens a window or the sound (src/desktop/internal/sdl.h): it is built with SDL's
# headers alone.
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
add_library(sdl_headers INTERFACE)
target_include_directories(sdl_headers INTERFACE ${SDL_INCLUDE_DIRS})
target_compile_options(sdl_headers INTERFACE ${SDL_CFLAGS_OTHER})

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(navigation_libraries INTERFACE IMPORTED)
target_include_directories(navigation_libraries INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(navigation_libraries INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")
