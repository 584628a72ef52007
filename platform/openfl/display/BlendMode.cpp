/*
 * Hands the reflection registry a table pairing fifteen upper-case names with the draw commands'
 * blend values. It keeps no state of its own; the one call does all the work.
 */
#include "platform/openfl/display/BlendMode.h"

#include "platform/backend/DrawCommands.h"
#include "runtime/reflect/Registry.h"

namespace openfl {

void registerBlendMode() {
    using backend::BlendMode;
    // Each name is tied to its enumerator, not to a position in the list, so reordering the rows
    // changes no pairing. A blend mode added to the backend enum needs a row here before it can be
    // found by name.
    rt::registerEnum<BlendMode>("openfl.display.BlendMode",
                                {{"ADD", BlendMode::Add},
                                 {"ALPHA", BlendMode::Alpha},
                                 {"DARKEN", BlendMode::Darken},
                                 {"DIFFERENCE", BlendMode::Difference},
                                 {"ERASE", BlendMode::Erase},
                                 {"HARDLIGHT", BlendMode::Hardlight},
                                 {"INVERT", BlendMode::Invert},
                                 {"LAYER", BlendMode::Layer},
                                 {"LIGHTEN", BlendMode::Lighten},
                                 {"MULTIPLY", BlendMode::Multiply},
                                 {"NORMAL", BlendMode::Normal},
                                 {"OVERLAY", BlendMode::Overlay},
                                 {"SCREEN", BlendMode::Screen},
                                 {"SHADER", BlendMode::Shader},
                                 {"SUBTRACT", BlendMode::Subtract}});
}

}  // namespace openfl
