// ManifestResources: before the window opens, registers the fonts built into the program and
// tells the engine's asset registry where each asset library's manifest lies, and fills the two
// lists the start-up hands to the preloader. Nothing is read from disk here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class ManifestResources {
    RT_STATIC_CLASS(ManifestResources, "ManifestResources")

    // Libraries that were already loaded when init ran (handed to the preloader as objects).
    static rt::ArrayRef preloadLibraries;
    // Names of the libraries not yet loaded when init ran, in registration order.
    static rt::ArrayRef preloadLibraryNames;
    // Prefix of every manifest path; "./" (the working directory) unless the config names another.
    static std::string rootPath;

    // The nine asset libraries in registration order (videos … default).
    static const std::vector<std::string_view>& libraryNames();

    // Registers the six built-in fonts and the nine library manifest paths, and fills the two
    // preload lists. Only the field rootPath of [config] (null at start-up) is read; one that
    // leaves the working directory (absolute, a drive prefix, ".." climbing out) is refused with
    // a log line and "./" used.
    static void init(const rt::Value& config);
};
