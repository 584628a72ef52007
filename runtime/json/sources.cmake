# sources of runtime/json
target_sources(runtime PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/JsonParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonPrinter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParseError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Record.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WellFormedReader.cpp)
# RapidJSON's internal stack adds an offset to its still-null buffer on first use, harmless but
# reported by the pointer-overflow check on every parse; that one check is off for the parser.
if(VELDOR_SANITIZE OR VELDOR_FUZZ)
    set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/JsonParser.cpp
        TARGET_DIRECTORY runtime PROPERTIES COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
endif()
