// MultiCallback: hands out one-shot sub-callbacks and runs one final callback each time the
// last outstanding one has been called. With a log id it logs every call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

class MultiCallback : public rt::Object {
    RT_CLASS(MultiCallback, "MultiCallback")
    using Callback = std::function<void()>;
    // [callback] runs when every sub-callback made so far has been called; [logId] prefixes the log lines (none when unset).
    explicit MultiCallback(Callback callback = {}, std::optional<std::string> logId = std::nullopt);

    Callback callback;
    std::optional<std::string> logId;
    // Sub-callbacks made so far.
    std::int32_t length = 0;
    // Sub-callbacks made and not yet called.
    std::int32_t numRemaining = 0;
    std::map<std::string, Callback> unfired;
    std::vector<std::string> fired;

    // A new sub-callback keyed "<length>:<id>".
    Callback add(const std::string& id = "untitled");
    std::vector<std::string> getFired() const { return fired; }
    std::vector<std::string> getUnfired() const;
    // Logs "<logId>: [message]" when logId is set.
    void log(const std::string& message) const;

private:
    void fire(const std::string& key);
};
