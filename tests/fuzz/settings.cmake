# Saved settings, key bindings and scores: any save data loads into settings of the right shape.
veldor_fuzz_target(settings "${CMAKE_CURRENT_SOURCE_DIR}/SettingsFuzz.cpp" game platform runtime)
