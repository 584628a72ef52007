// The platform layer's class list: one call per engine package's own list.
#pragma once

namespace platform {

// Registers every class of the engine, its add-ons and the script hosts; safe to call twice.
void registerClasses();

}  // namespace platform
