# Imported targets for the Debian libraries we build against (see scripts/install-deps).
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(RapidJSON QUIET)
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(dep_rapidjson INTERFACE)
target_include_directories(dep_rapidjson SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
add_library(dep_fmt INTERFACE)
target_link_libraries(dep_fmt INTERFACE PkgConfig::FMT)
