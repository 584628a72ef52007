# Imported targets for the Debian libraries we build against (see scripts/install-deps).
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(RapidJSON QUIET)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(dep_rapidjson INTERFACE)
target_include_directories(dep_rapidjson SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
add_library(dep_fmt INTERFACE)
target_link_libraries(dep_fmt INTERFACE PkgConfig::FMT)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# libpng: the decode threads' PNG decoder (into buffers of our own; stb_image reads the rest).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# zlib: crc32 of the asset files read again rather than kept (libpng links it too).
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
# LuaJIT: the Lua 5.1 virtual machine of mod scripts (platform/llua is the only direct user).
# Linked statically, so its lua_* symbols stay out of the process's global symbol table: the
# video library loads a Lua 5.2 plugin of its own, which would otherwise bind to LuaJIT's.
pkg_check_modules(LUAJIT REQUIRED luajit)
find_library(LUAJIT_STATIC_LIBRARY NAMES libluajit-5.1.a HINTS ${LUAJIT_LIBRARY_DIRS} REQUIRED)
add_library(dep_luajit INTERFACE)
target_include_directories(dep_luajit SYSTEM INTERFACE ${LUAJIT_INCLUDE_DIRS})
target_link_libraries(dep_luajit INTERFACE "${LUAJIT_STATIC_LIBRARY}" m dl)
