// FileFilter (openfl.net): one entry of a file dialog's type list: a description ("JSON") and
// the extensions it shows, written "json", "*.json" or several joined by ';' ("*.png;*.jpg").
#pragma once

#include <string>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class FileFilter : public rt::Object {
    RT_CLASS(FileFilter, "openfl.net.FileFilter")
    FileFilter(std::string description = "", std::string extension = "", std::string macType = "")
        : description(std::move(description)), extension(std::move(extension)), macType(std::move(macType)) {}

    std::string description;
    std::string extension;
    // Accepted and not used (there is no such type list here).
    std::string macType;

    // The extension list as glob patterns: "json;*.txt" gives {"*.json", "*.txt"}.
    std::vector<std::string> patterns() const;
};

using FileFilterRef = std::shared_ptr<FileFilter>;

}  // namespace openfl
