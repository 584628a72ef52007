target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Point.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rectangle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Matrix.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColorTransform.cpp)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Transform.cpp)
