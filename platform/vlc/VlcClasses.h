// The vlc package's class list: registers the video kit with the class registry.
#pragma once

#include "runtime/reflect/ClassDecl.h"

namespace vlc {

// Registers every class of the package; safe to call twice.
RT_REGISTRATION void registerVlcClasses();

}  // namespace vlc
