// Preloader: loads the asset libraries queued before the loop starts (library objects and
// library names), reports progress (loaded, total) and completes on the first frame. Loading a
// library by name goes through libraryLoader: by default the asset registry's loadLibrary.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {

class Preloader : public rt::Object {
    RT_CLASS(Preloader, "lime.utils.Preloader")

    // Loads the library named [name]; false when it cannot (the load is still counted).
    static std::function<bool(const std::string& name)> libraryLoader;

    std::vector<std::function<void(int loaded, int total)>> onProgress;
    std::vector<std::function<void()>> onComplete;

    void addLibrary(const rt::Value& library);
    void addLibraryName(const std::string& name);
    // Starts loading; the work happens on the next update().
    void load();
    // Runs a started load to the end (called by the application each frame until complete).
    void update();
    bool isComplete() const { return complete_; }
    bool isStarted() const { return started_; }

private:
    std::vector<rt::Value> libraries_;
    std::vector<std::string> names_;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace lime
