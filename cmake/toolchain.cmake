set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEV "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_ASAN
    "-O0 -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined -fno-sanitize-recover=undefined")

# GCC 12 reports -Wrestrict and these two falsely inside std::string when it optimises.
add_compile_options("$<$<CONFIG:Release>:-Wno-stringop-overflow;-Wno-array-bounds>")
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wno-restrict)
# No fused multiply-adds, which round once where the code asks for two roundings: where the processor has them, the
# compiler would otherwise fuse what it pleases, and one seed and one script would play otherwise there. This reaches
# only our own code, not the system's Box2D.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
option(PLONKFIELD_WERROR "Treat warnings as errors" OFF)
if(PLONKFIELD_WERROR)
    add_compile_options(-Werror)
endif()

# GCC 12's address sanitizer can crash at start in a program that the kernel has placed at random.
add_link_options($<$<CONFIG:Asan>:-no-pie>)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only headers that never change: one of our own here would rebuild everything at each edit.
function(use_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
