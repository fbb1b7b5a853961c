# The distribution's libraries; scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(UNICODE REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET bullet box2d freetype2 stb libzip zlib)
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET sdl2 glesv2)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(navigation_libraries INTERFACE IMPORTED)
target_include_directories(navigation_libraries INTERFACE "${RECAST_INCLUDE_DIR}")
target_link_libraries(navigation_libraries INTERFACE "${RECAST_LIBRARY}" "${DETOUR_LIBRARY}")
