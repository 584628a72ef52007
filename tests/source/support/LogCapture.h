// LogCapture: collects the log lines written while it lives (the log goes back to standard
// output afterwards).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/log/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() { rt::log::setSink(&collect, this); }
    ~LogCapture() { rt::log::setSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // How many lines contain [part].
    int count(std::string_view part) const {
        int n = 0;
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

private:
    static void collect(std::string_view line, void* user) {
        static_cast<LogCapture*>(user)->lines_.emplace_back(line);
    }
    std::vector<std::string> lines_;
};

}  // namespace testsupport
