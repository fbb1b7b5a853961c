# What the folders' CMakeLists.txt files are written in.

# Precompiles `header`, for the targets that name `target` in qarn_target. Further arguments are the definitions that
# those targets' libraries add, which a precompiled header must have been made with.
# The compiler's output differs from run to run, so the cache goes by a checksum of what went in.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(QARN_NO_PCH_PREPROCESS -fno-pch-preprocess)
endif()

function(qarn_precompile target header)
    set(output "${PROJECT_BINARY_DIR}/precompiled/${target}.h")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "file-prefix-map")
    file(RELATIVE_PATH root "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
    file(CONFIGURE OUTPUT "${output}" CONTENT "#include <${header}>\n")
    set(compile "${CMAKE_CXX_COMPILER}" -std=c++20 ${flags} ${options} ${ARGN} "-I${root}src" "-I${root}tests" -x c++-header
                "precompiled/${target}.h")
    # The compiler writes its dependencies relative to the build folder, where it runs; they are read as they stand.
    cmake_policy(PUSH)
    cmake_policy(SET CMP0116 OLD)
    add_custom_command(
        OUTPUT "${output}.gch"
        COMMAND ${compile} -MD -MF "${output}.d" -MT "precompiled/${target}.h.gch" -o "${output}.gch"
        COMMAND ${compile} -E -P -dD ${QARN_NO_PCH_PREPROCESS} | sha256sum > "${output}.gch.sum"
        DEPFILE "${output}.d"
        WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
        COMMENT "Precompiling ${header}")
    cmake_policy(POP)
    add_custom_target(${target} DEPENDS "${output}.gch")
endfunction()

# Declares a target that the folders below fill with qarn_sources.
macro(qarn_target target precompiled)
    set(QARN_TARGET ${target})
    set(QARN_PRECOMPILED "${PROJECT_BINARY_DIR}/precompiled/${precompiled}.h")
    add_dependencies(${target} ${precompiled})
    target_compile_options(${target} PRIVATE -Winvalid-pch "SHELL:-include ${QARN_PRECOMPILED}")
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
endmacro()

# Links the code that the player's frames and its start run side by side, as cmake/start_order.ld lists it.
function(qarn_link_in_start_order target)
    if(QARN_START_ORDER)
        # A section for each function, which the script names.
        set(order "${PROJECT_SOURCE_DIR}/cmake/start_order.ld")
        target_link_options(${target} PRIVATE -ffunction-sections "-Wl,-T,${order}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${order}")
    endif()
endfunction()

# A layer is a set of object files, always linked whole: nothing refers to a class that only data names.
# It uses the precompiled header `precompiled_<folder>` where there is one.
macro(qarn_layer folder)
    add_library(qarn_${folder} OBJECT)
    if(TARGET precompiled_${folder})
        qarn_target(qarn_${folder} precompiled_${folder})
    else()
        qarn_target(qarn_${folder} precompiled)
    endif()
    target_link_libraries(qarn_${folder} PRIVATE ${ARGN})
    add_subdirectory(${folder})
endmacro()

function(qarn_sources)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
    # The engine's files include libraries whose macros do not get along, and are few enough to compile one by one.
    if(QARN_FOLDER_UNITS AND QARN_TARGET MATCHES "framework|game_scripts")
        list(TRANSFORM sources REPLACE "(.+)" "#include \"\\1\"\n")
        string(REPLACE "${PROJECT_SOURCE_DIR}/src/" "" sources "${sources}")
        list(JOIN sources "" content)
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/folder.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "${content}")
    endif()
    target_sources(${QARN_TARGET} PRIVATE ${sources})
    set_source_files_properties(${sources} TARGET_DIRECTORY ${QARN_TARGET}
                                PROPERTIES OBJECT_DEPENDS "${QARN_PRECOMPILED}.gch")
endfunction()

macro(qarn_folders)
    foreach(folder ${ARGN})
        add_subdirectory(${folder})
    endforeach()
endmacro()
