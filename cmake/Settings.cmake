# Compiler settings, and the few functions that every folder's targets are made with.

set(EMBERLYN_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
option(EMBERLYN_WERROR "Treat warnings as errors" OFF)
option(EMBERLYN_FUZZ "Build the fuzzers as well, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The programs stand side by side, and find the packaged resources next to themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(EMBERLYN_RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

# Damage depends on exact rounding, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -ffp-contract=off -fPIC -fno-semantic-interposition)
# A designated initialiser that leaves members out means them to be empty.
add_compile_options(-Wno-missing-field-initializers)
if(EMBERLYN_WERROR)
    add_compile_options(-Werror)
endif()
if(EMBERLYN_SANITIZE)
    add_compile_options(-fsanitize=${EMBERLYN_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${EMBERLYN_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `out` to every .cpp file in the given folders and below them.
function(emberlyn_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

set(EMBERLYN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h>)

# A static library whose headers are included by their path below src/.
function(emberlyn_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${EMBERLYN_COMMON_HEADERS})
endfunction()
