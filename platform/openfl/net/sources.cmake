# openfl.net: file dialogs (FileReference, FileFilter) and Lib.getURL
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileReference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GetURL.cpp)
