// The platform layer's class list: registers every engine class with the class registry.
#pragma once

namespace platform {

// Registers every class of the engine, its add-ons and the script hosts; safe to call twice.
void registerClasses();

}  // namespace platform
