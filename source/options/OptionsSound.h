// The options screens' menu sounds: plays the sound [key] (Paths.sound) once when it is found.
#pragma once

#include <string_view>

namespace options {

void playMenuSound(std::string_view key);

}  // namespace options
