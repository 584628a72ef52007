# Rich-presence IPC: any bytes from the chat client's socket, read and handled by the client.
veldor_fuzz_target(ipc "${CMAKE_CURRENT_SOURCE_DIR}/IpcFuzz.cpp" platform runtime)
