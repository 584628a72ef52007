# save/open file dialogs, the URL opener and the helper-program launcher
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DialogCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NativeFileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveFolderDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedFileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp)
# the in-game file browser
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/FileBrowserPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FolderListing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InGameFileBrowser.cpp)
# the message box (window engineer's files)
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp)
