// The lime package's class list: registers the engine application, its system, futures and asset libraries with the class registry.
#pragma once

namespace lime {

// Registers every class of the package; safe to call twice.
void registerLimeClasses();

}  // namespace lime
