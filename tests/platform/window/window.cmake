# Window tests: a real SDL window and OpenGL context (under xvfb-run with Mesa in scripts/test).
# Their own executable, so their ctest entries carry the label "window"; without a display each
# test skips.
file(GLOB window_test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*Test.cpp")
add_executable(window_tests ${window_test_sources})
target_link_libraries(window_tests PRIVATE platform runtime PkgConfig::SDL2 PkgConfig::WINDOW_STB
    GTest::gtest GTest::gtest_main veldor_warnings)
target_compile_definitions(window_tests PRIVATE
    VELDOR_FIXTURES="${VELDOR_FIXTURES}"
    VELDOR_RUN_DIR="${VELDOR_RUN_DIR}"
    VELDOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
veldor_test_build(window_tests platform)
gtest_discover_tests(window_tests
    WORKING_DIRECTORY "${VELDOR_RUN_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS window RESOURCE_LOCK display ${VELDOR_TEST_PROPERTIES})
