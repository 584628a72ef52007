// The vlc package's class list: registers the video kit with the class registry.
#pragma once

namespace vlc {

// Registers every class of the package; safe to call twice.
void registerVlcClasses();

}  // namespace vlc
