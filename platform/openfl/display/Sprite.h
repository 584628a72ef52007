// Sprite: the plain display container the game's root object (Main) and FlxGame derive from.
#pragma once

#include "platform/openfl/display/DisplayObjectContainer.h"

namespace openfl {

class Sprite : public DisplayObjectContainer {
    RT_CLASS(Sprite, "openfl.display.Sprite")
    Sprite() = default;
};

}  // namespace openfl
