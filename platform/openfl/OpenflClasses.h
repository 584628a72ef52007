// The openfl package's class list: registers the display list, events, bitmaps, geometry, shaders, filters, sounds, fonts and files with the class registry.
#pragma once

namespace openfl {

// Registers every class of the package; safe to call twice.
void registerOpenflClasses();

}  // namespace openfl
