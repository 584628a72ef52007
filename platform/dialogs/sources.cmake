# save/open file dialogs, the URL opener and the helper-program launcher
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DialogCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileDialogs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NativeFileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveFolderDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedFileDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowedRun.cpp)
# the message box
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp)
