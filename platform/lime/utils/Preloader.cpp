/*
 * Library objects and names are only queued until load() sets a flag, and the next update() then
 * does all the work in one blocking pass. Names go one by one through libraryLoader, and
 * completion callbacks run last.
 */
#include "platform/lime/utils/Preloader.h"

#include "platform/lime/utils/Assets.h"
#include "runtime/log/Log.h"

namespace lime {

// By default a library name loads through the asset registry from its registered manifest path.
std::function<bool(const std::string&)> Preloader::libraryLoader = [](const std::string& name) {
    auto future = Assets::loadLibrary(name);
    return future && future->isComplete && !future->isError;
};

void Preloader::addLibrary(const rt::Value& library) { libraries_.push_back(library); }
void Preloader::addLibraryName(const std::string& name) { names_.push_back(name); }

void Preloader::load() { started_ = true; }

void Preloader::update() {
    if (!started_ || complete_) return;
    int total = static_cast<int>(libraries_.size() + names_.size());
    // With 2 objects and 3 names queued, progress is reported as 2/5, then 3/5, 4/5 and 5/5.
    int loaded = static_cast<int>(libraries_.size());  // library objects arrive loaded
    for (auto& f : onProgress) f(loaded, total);
    for (const auto& name : names_) {
        if (libraryLoader && !libraryLoader(name)) RT_LOG("ASSETS: [{}] library did not load", name);
        ++loaded;
        for (auto& f : onProgress) f(loaded, total);
    }
    complete_ = true;
    // complete_ is already set, so a callback that calls update() returns at once. Looping over a
    // copy lets a callback change onComplete itself.
    auto callbacks = onComplete;
    for (auto& f : callbacks) f();
}

}  // namespace lime

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

void Preloader::reflect(rt::ClassBuilder<Preloader>& c) {
    c.base<rt::Object>()
        .method("addLibrary", &Preloader::addLibrary)
        .method("addLibraryName", &Preloader::addLibraryName)
        .method("load", &Preloader::load)
        .property("complete", &Preloader::isComplete);
}

}  // namespace lime
