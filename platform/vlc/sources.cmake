# the video kit over libvlc (decoding into memory through its video callbacks)
pkg_check_modules(LIBVLC REQUIRED IMPORTED_TARGET libvlc)
target_sources(platform PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/MP4Handler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VlcBitmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VlcClasses.cpp)
target_link_libraries(platform PRIVATE PkgConfig::LIBVLC)
