# sources of runtime/log
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Log.cpp)
target_sources(runtime PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CrashHandler.cpp)

# The crash handler reads call stacks with libbacktrace, which GCC ships beside its own
# libraries (package libgcc-12-dev, pulled in by g++) with its header in GCC's include folder.
# Asking the compiler finds it for g++ and for clang alike.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE VELDOR_BACKTRACE_LIB OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VELDOR_BACKTRACE_LIB "${VELDOR_BACKTRACE_LIB}" REALPATH)
get_filename_component(veldor_backtrace_dir "${VELDOR_BACKTRACE_LIB}" DIRECTORY)
if(NOT EXISTS "${VELDOR_BACKTRACE_LIB}" OR NOT EXISTS "${veldor_backtrace_dir}/include/backtrace.h")
    message(FATAL_ERROR "libbacktrace not found (it comes with GCC's libgcc-*-dev package)")
endif()
# Searched last, so clang keeps its own copies of the compiler headers that folder also holds.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/CrashHandler.cpp PROPERTIES
    COMPILE_OPTIONS "-idirafter;${veldor_backtrace_dir}/include")
target_link_libraries(runtime PRIVATE "${VELDOR_BACKTRACE_LIB}")
