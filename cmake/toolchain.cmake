# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Line tables give stack traces at a fraction of the cost of full debug information.
set(QARN_DEBUG_INFO "-g1" CACHE STRING "Debug information of the debug build; -g shows variables too")
set(CMAKE_CXX_FLAGS_DEBUG "${QARN_DEBUG_INFO}")
set(QARN_OPTIMISATION "-O2" CACHE STRING "Optimisation of the release build")
set(CMAKE_CXX_FLAGS_RELEASE "${QARN_OPTIMISATION} -DNDEBUG")

add_compile_options(
    -fwrapv -ffp-contract=off -fno-strict-aliasing
    -Wall -Wextra -Werror
    -Wfloat-conversion  # A float becomes an int through `ToInt`, and a double a float where it is written so.
    -Wno-invalid-offsetof  # The class registry finds fields by offset.
    -Wno-missing-field-initializers
    -Wno-unused-parameter
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # When it optimises, g++ 12 reports these inside the standard library, on correct code.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                        -Wno-maybe-uninitialized -fpch-preprocess)
endif()

if(QARN_SANITIZE)
    # `Ref` checks its own pointers, and the checks left out here would triple the build time.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,null,alignment,object-size
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The heap frees objects by size, which g++ does by default.
    add_compile_options(-fsized-deallocation)
    # A switch that names every value of its enumeration has no `default:`, so that a value added later without its
    # case fails the build (-Wswitch, in -Wall). What a number that names no value does, as data may hold one,
    # follows the switch.
    add_compile_options(-Wcovered-switch-default)
endif()

if(QARN_FUZZ)
    # Everything is instrumented for coverage; only the targets in fuzz/ link the fuzzer's main. The tree is kept free of
    # g++'s warnings, and clang's own do not stop a fuzzing run.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error
                        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt)
endif()

# The loader fills the virtual tables and the classes' registrations through the player's relative relocations at each
# start, and the pages that it reads them from stay resident: some 7 MB a player as they are, 0.4 MB packed. The GNU
# linker is the one here that writes them packed in the form that the C library asks for; the release build links
# with it, since its link time is link-time optimisation either way. The other builds link with mold where it is found.
option(QARN_PACK_RELOCATIONS "Link with the GNU linker and pack the relative relocations" OFF)
if(QARN_PACK_RELOCATIONS)
    add_link_options(-fuse-ld=bfd -Wl,-z,pack-relative-relocs)
else()
    find_program(QARN_MOLD mold)
    if(QARN_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# The start runs code from all over the player, and the system maps a program's file in pieces of up to 2 MB, so most
# of the code was resident at the village's first frame: 14.0 MB of the release player's 17.1 MB. A battle ran its
# thousand functions from 574 pages of 4 KB. Linked side by side, in the order of cmake/start_order.ld that
# scripts/start_order.py writes (what the frames run, the most called first, then what only the start runs), a
# battle's functions fit on 285 pages (`build/release/qarn-bench --benchmark_filter='^Battle$'`: 5.31 ms before,
# 4.28 ms after) and the first frame holds 32.3 MB (`build/release/qarn-player examples/village --headless --frames 1
# --stats`: 45.7 MB without any order, 31.5 MB with the start's alone).
option(QARN_START_ORDER "Link the code that the frames and the start run side by side; needs QARN_PACK_RELOCATIONS" OFF)
if(QARN_START_ORDER AND NOT QARN_PACK_RELOCATIONS)
    message(FATAL_ERROR "QARN_START_ORDER needs the GNU linker, which QARN_PACK_RELOCATIONS chooses.")
endif()

find_program(QARN_CCACHE ccache)
if(QARN_CCACHE)
    # Relative paths let one checkout use what another has compiled. A header changed while a file that includes it
    # compiles leaves the object out of the cache: kept, it stood for the header's new text, and a checkout rebased
    # during a build later took an object made against the old one (a class grown by a field, allocated short).
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros "${QARN_CCACHE}")
endif()
