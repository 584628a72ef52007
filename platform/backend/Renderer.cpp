#include "platform/backend/Renderer.h"

#include <algorithm>
#include <vector>

namespace backend {

namespace {

// Live renderers, oldest first. Rendering and shader set-up run on the loop's thread only.
// Never destroyed: a renderer owned by a static (the running application) is destroyed during
// exit, possibly after a list destroyed at exit would be gone, and still unlists itself.
std::vector<Renderer*>& liveRenderers() {
    static auto* list = new std::vector<Renderer*>();
    return *list;
}

std::uint64_t nextSerial() {
    static std::uint64_t next = 1;
    return next++;
}

}  // namespace

Renderer::Renderer() : serial_(nextSerial()) { liveRenderers().push_back(this); }

Renderer::~Renderer() { std::erase(liveRenderers(), this); }

Renderer* Renderer::current() { return liveRenderers().empty() ? nullptr : liveRenderers().back(); }

Renderer* Renderer::find(std::uint64_t serial) {
    for (Renderer* r : liveRenderers())
        if (r->serial_ == serial) return r;
    return nullptr;
}

}  // namespace backend
