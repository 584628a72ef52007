// The flixel package's class list: registers the 2D engine and its add-ons and widgets with the class registry.
#pragma once

namespace flixel {

// Registers every class of the package; safe to call twice.
void registerFlixelClasses();

}  // namespace flixel
