# llua: the Lua binding layer over LuaJIT (states, sandbox, value conversion, host callbacks).
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Convert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HookCall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuaHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LuaRef.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Protect.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sandbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Status.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Watchdog.cpp)
target_link_libraries(platform PUBLIC dep_luajit)
