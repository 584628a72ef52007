# the openfl package's class list
target_sources(platform PRIVATE ${CMAKE_CURRENT_LIST_DIR}/OpenflClasses.cpp)
