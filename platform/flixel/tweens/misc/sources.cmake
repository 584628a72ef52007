target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ColorTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumTween.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenField.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VarTween.cpp)
