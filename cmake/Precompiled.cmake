# Precompiled headers: each large target parses the headers that nearly all of its files include
# once, instead of once per file. VELDOR_PCH=OFF builds without them (every file must still
# include what it uses; a build with the option off shows a missing include).
option(VELDOR_PCH "Precompile the headers most files include" ON)

set(VELDOR_PCH_STD
    <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(VELDOR_PCH_RUNTIME
    "${PROJECT_SOURCE_DIR}/runtime/log/Log.h"
    "${PROJECT_SOURCE_DIR}/runtime/reflect/ClassBuilder.h"
    "${PROJECT_SOURCE_DIR}/runtime/reflect/Reflect.h")
set(VELDOR_PCH_PLATFORM
    "${PROJECT_SOURCE_DIR}/platform/flixel/FlxG.h"
    "${PROJECT_SOURCE_DIR}/platform/flixel/FlxSprite.h")
# The game's own headers stay out: they change often (the gameplay screen, the settings, the
# asset paths), and a header in the precompiled set rebuilds every file of the target when it
# changes. The game level precompiles what the platform level does.
set(VELDOR_PCH_GAME)

# veldor_precompile(<target> <level> [TESTS]): the headers of <level> (runtime, platform or
# game) and of the levels below it; TESTS adds GoogleTest's header.
function(veldor_precompile target level)
    if(NOT VELDOR_PCH)
        return()
    endif()
    set(headers ${VELDOR_PCH_STD})
    if(level STREQUAL "runtime" OR level STREQUAL "platform" OR level STREQUAL "game")
        list(APPEND headers ${VELDOR_PCH_RUNTIME})
    endif()
    if(level STREQUAL "platform" OR level STREQUAL "game")
        list(APPEND headers ${VELDOR_PCH_PLATFORM})
    endif()
    if(level STREQUAL "game")
        list(APPEND headers ${VELDOR_PCH_GAME})
    endif()
    if("TESTS" IN_LIST ARGN)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
