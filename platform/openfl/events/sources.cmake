target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EventDispatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Events.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/IOErrorEvent.cpp)
