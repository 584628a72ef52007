# the in-game file browser: a file-dialog backend drawn with the widget kit
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileBrowserPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FolderListing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InGameFileBrowser.cpp)
