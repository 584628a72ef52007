# discord: the rich-presence client over the desktop chat client's local IPC socket.
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/IpcFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IpcSocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RpcClient.cpp)
