/*
 * Ties contexts and programs to a renderer through its serial number instead of a pointer. Each
 * use looks the renderer up again, so an object that outlives it yields null, 0 or -1 and does not
 * touch freed memory. Contexts are made on demand, one per renderer.
 */
#include "platform/openfl/display3D/Context3D.h"

#include <algorithm>
#include <vector>

#include "platform/backend/Renderer.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

// [SECTION] Context3D

Context3DRef Context3D::current() {
    // Contexts of renderers that are gone are dropped here; their programs died with them.
    static std::vector<Context3DRef> contexts;
    // Done before the check for a current renderer, so lost contexts leave the list even when
    // there is no renderer now.
    std::erase_if(contexts, [](const Context3DRef& c) { return c->isLost(); });
    backend::Renderer* r = backend::Renderer::current();
    if (!r) return nullptr;
    for (const auto& c : contexts)
        if (c->rendererSerial_ == r->serial()) return c;
    contexts.push_back(std::make_shared<Context3D>(r->serial()));
    return contexts.back();
}

backend::Renderer* Context3D::renderer() const { return backend::Renderer::find(rendererSerial_); }

// [SECTION] Program3D

bool Program3D::uploadSources(const std::string& vertexText, const std::string& fragmentText) {
    // The previous id and reason are cleared first, so a failed upload cannot leave the earlier
    // program in use.
    id_ = 0;
    error_.clear();
    backend::Renderer* r = backend::Renderer::find(rendererSerial_);
    if (!r) {
        error_ = "no render context";
        return false;
    }
    id_ = r->createProgram(vertexText, fragmentText, error_);
    if (id_ == 0) {
        // The driver's log spans lines; the report is one line.
        std::string why = error_;
        // Only this copy is flattened: "a\nb\n" is logged as "a b", while `error_` keeps the line
        // breaks.
        std::replace(why.begin(), why.end(), '\n', ' ');
        while (!why.empty() && why.back() == ' ') why.pop_back();
        RT_LOG("SHADER: program does not build, drawing unshaded: {}", why);
        return false;
    }
    return true;
}

backend::ProgramId Program3D::glProgram() const {
    // `id_` stays set after the renderer is gone, so the lookup decides whether it still counts.
    return id_ && backend::Renderer::find(rendererSerial_) ? id_ : 0;
}

int Program3D::getUniformLocation(const std::string& name) const {
    backend::Renderer* r = backend::Renderer::find(rendererSerial_);
    // The last argument picks the kind of name: true for a uniform, false for an attribute.
    return r && id_ ? r->programLocation(id_, name, true) : -1;
}

int Program3D::getAttributeLocation(const std::string& name) const {
    backend::Renderer* r = backend::Renderer::find(rendererSerial_);
    return r && id_ ? r->programLocation(id_, name, false) : -1;
}

// [SECTION] Reflection

void Context3D::reflect(rt::ClassBuilder<Context3D>& c) {
    c.base<rt::Object>().method("createProgram", [](Context3D& s) { return s.createProgram(); });
}

void Program3D::reflect(rt::ClassBuilder<Program3D>& c) {
    c.base<rt::Object>()
        .method("uploadSources", &Program3D::uploadSources)
        .property("glProgram", [](Program3D& p) { return static_cast<double>(p.glProgram()); });
}

}  // namespace openfl
