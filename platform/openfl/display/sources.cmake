target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DisplayList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Application.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BitmapData.cpp)
