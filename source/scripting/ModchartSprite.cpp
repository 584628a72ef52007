/*
 * Gives each script-made sprite its own new offsets map, and registers the class with its fields
 * and a constructor whose position defaults to 0, 0.
 */
#include "source/scripting/ModchartSprite.h"

#include "runtime/reflect/ClassBuilder.h"

ModchartSprite::ModchartSprite(double x, double y) : flixel::FlxSprite(x, y), animOffsets(std::make_shared<rt::ValueMap>()) {}

void ModchartSprite::reflect(rt::ClassBuilder<ModchartSprite>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double>({"x", "y"}, rt::defaults(0, 0))
        .field("wasAdded", &ModchartSprite::wasAdded)
        .field("animOffsets", &ModchartSprite::animOffsets);
}
