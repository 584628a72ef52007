/*
 * Turns the extension text of a dialog filter into glob patterns and registers the class for
 * scripts.
 */
#include "platform/openfl/net/FileFilter.h"

namespace openfl {

// Splits at ';' and normalises each piece, keeping order and duplicates: " *.png; .jpg;;*" gives
// "*.png", "*.jpg" and "*". An empty extension gives an empty list.
std::vector<std::string> FileFilter::patterns() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= extension.size()) {
        std::size_t end = extension.find(';', start);
        if (end == std::string::npos) end = extension.size();
        std::string part = extension.substr(start, end - start);
        // Trim blanks, then any "*." or "." the caller wrote.
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && part.back() == ' ') part.pop_back();
        // Only one leading prefix is removed, so "*.tar.gz" keeps its inner dot, and "*.*" is
        // reduced to "*", which passes through below as match-all.
        if (part.rfind("*.", 0) == 0) part.erase(0, 2);
        else if (part.rfind('.', 0) == 0) part.erase(0, 1);
        if (part == "*") out.push_back("*");
        else if (!part.empty()) out.push_back("*." + part);
        // For the last piece end is the text size, so start moves one past it and the loop ends
        // before substr could throw.
        start = end + 1;
    }
    return out;
}

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// The single default belongs to the last parameter, macType; scripts pass the description and
// extension themselves.
void FileFilter::reflect(rt::ClassBuilder<FileFilter>& c) {
    c.base<rt::Object>()
        .constructor<std::string, std::string, std::string>({"description", "extension", "macType"}, rt::defaults(""))
        .field("description", &FileFilter::description)
        .field("extension", &FileFilter::extension)
        .field("macType", &FileFilter::macType);
}

}  // namespace openfl
