# sources of lime.app
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Future.cpp)
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../utils/Preloader.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MainThreadQueue.cpp)
# Promise and the change events of the asset registry
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Promise.cpp ${CMAKE_CURRENT_LIST_DIR}/Event.cpp)
