# Read by ctest after the discovered tests are defined (a TEST_INCLUDE_FILES entry of this
# folder). Every test that opens a window on the display takes the ctest lock "display", so
# windows of tests running at the same time never cover each other's pixels or take each other's
# keyboard focus (a window that loses focus has its held keys let go).
foreach(name IN LISTS source_tests_TESTS platform_tests_TESTS)
    if(name MATCHES "Window|FileDialogs")
        set_tests_properties("${name}" PROPERTIES RESOURCE_LOCK display)
    endif()
endforeach()
