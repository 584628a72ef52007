/*
 * Looks a menu sound up by key and plays it; a null lookup is skipped silently, so callers need no
 * check.
 */
#include "source/options/OptionsSound.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "source/shell/Paths.h"

namespace options {

void playMenuSound(std::string_view key) {
    if (auto sound = Paths::sound(key)) flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

}  // namespace options
