/*
 * Turns shader texts into a linked program and lists of declared inputs and parameters, then
 * copies their values into a binding for each draw. initGL expands and scans the texts, links
 * through the context's program cache and looks up locations; data and prepare call it while there
 * is no program. A renderer's handle is resolved through a table of weak references, and
 * fillBinding refreshes context and program before collecting values. The lists do not depend on a
 * context, so values set before there is one, or kept across a change of context, still reach the
 * draw.
 */
#include "platform/openfl/display/Shader.h"

#include <array>
#include <map>
#include <typeinfo>

#include "platform/backend/ShaderTexts.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/DisplayRenderSource.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"

namespace openfl {

// [SECTION] Handles of live shaders

namespace {

// Entries are weak, so the table never keeps a shader alive; a dead shader's entry stays until the
// next registerHandle sweeps it out.
std::map<backend::ShaderHandle, std::weak_ptr<Shader>>& liveShaders() {
    static std::map<backend::ShaderHandle, std::weak_ptr<Shader>> table;
    return table;
}

// Counting starts at 1 because handleOf gives 0 for no shader.
backend::ShaderHandle nextHandle() {
    static backend::ShaderHandle next = 1;
    return next++;
}

bool isWordChar(char c, bool underscore) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (underscore && c == '_');
}

// Length of the run of word characters at [pos] (letters and digits, and '_' when
// [underscore]).
std::size_t wordRun(const std::string& text, std::size_t pos, bool underscore) {
    std::size_t end = pos;
    while (end < text.size() && isWordChar(text[end], underscore)) ++end;
    return end - pos;
}

// The names the renderer fills on every draw; parameter values under them are not uploaded.
bool isRendererFilled(const std::string& name) {
    static constexpr std::array<std::string_view, 13> names = {
        "openfl_Alpha", "openfl_ColorMultiplier", "openfl_ColorOffset", "openfl_Position", "openfl_TextureCoord",
        "openfl_Matrix", "openfl_HasColorTransform", "openfl_TextureSize", "alpha", "colorMultiplier",
        "colorOffset", "hasTransform", "hasColorTransform"};
    for (auto n : names)
        if (n == name) return true;
    return false;
}

}  // namespace

Shader::Shader() : context(Context3D::current()), handle_(nextHandle()) {}

Shader::~Shader() = default;

// A shared_ptr must already own this shader for shared_from_this to work, so this cannot run from
// a constructor.
void Shader::registerHandle() const {
    auto self = std::const_pointer_cast<Shader>(std::static_pointer_cast<const Shader>(shared_from_this()));
    liveShaders()[handle_] = self;
    registered_ = true;
    installDisplayRenderSource();
    // The entry just added survives the sweep because self still holds the shader.
    std::erase_if(liveShaders(), [](const auto& e) { return e.second.expired(); });
}

backend::ShaderHandle Shader::handleOf(const rt::ObjectRef& object) {
    const rt::Object* o = object.get();
    if (!o) return 0;
    // Every quad asks, and the sprites of a frame share one or two shader classes: the class last
    // found to be a shader is known by its type, so the usual ask costs no cast (and no reference
    // count). Any other class takes the cast.
    static const std::type_info* knownShaderClass = nullptr;
    const std::type_info& type = typeid(*o);
    const Shader* s = nullptr;
    // typeid gives the dynamic type, so a match means exactly the class that passed the
    // dynamic_cast before, and the static_cast is valid. A derived class does not match and takes
    // the cast.
    if (&type == knownShaderClass) {
        s = static_cast<const Shader*>(o);
    } else if ((s = dynamic_cast<const Shader*>(o))) {
        knownShaderClass = &type;
    }
    return s && !s->isDestroyed() ? s->handle() : 0;
}

std::shared_ptr<Shader> Shader::fromHandle(backend::ShaderHandle handle) {
    auto it = liveShaders().find(handle);
    return it == liveShaders().end() ? nullptr : it->second.lock();
}

// [SECTION] Initialisation

ShaderData& Shader::data() {
    // Without a context no program appears, so initGL runs on every call; it leaves the lists
    // alone unless the texts are dirty, so values already set survive.
    if (!program) initGL();
    return data_;
}

void Shader::initGL() {
    // resetGLData creates all four lists together, so a missing paramBool is taken to mean that
    // nothing was scanned yet.
    if (glSourceDirty || !paramBool) {
        resetGLData();
        // The lists are rebuilt from the texts as they are now, so the scan sees standard
        // declarations that markers stand for.
        std::string vertex = backend::expandShaderHeader(glVertexSource, backend::ShaderStage::Vertex);
        std::string fragment = backend::expandShaderHeader(glFragmentSource, backend::ShaderStage::Fragment);
        // Attributes are looked for only in the vertex text. For a parameter declared in both
        // texts the vertex one is met first and kept.
        processGLData(vertex, "attribute");
        processGLData(vertex, "uniform");
        processGLData(fragment, "uniform");
    }
    if (!context || program) return;
    linkProgram(finalText(glVertexSource, true), finalText(glFragmentSource, false));
}

// Dropping the program with the lists makes initGL link again and look up fresh locations. Values
// set on the old parameter objects are not carried over to the new ones.
void Shader::resetGLData() {
    glSourceDirty = false;
    program.reset();
    glProgram = 0;
    inputBitmapData.emplace();
    paramBool.emplace();
    paramFloat.emplace();
    paramInt.emplace();
    data_.clear();
}

void Shader::linkProgram(const std::string& vertex, const std::string& fragment) {
    if (takeProgram(vertex, fragment, vertex + fragment)) locateDeclarations();
}

// Shaders with equal final texts in one context share a program, keyed by both texts joined. The
// context must be set. False means there is no GL program, and linkProgram then leaves the
// locations untouched.
bool Shader::takeProgram(const std::string& vertex, const std::string& fragment, const std::string& key) {
    if (auto it = context->programs.find(key); it != context->programs.end()) {
        program = it->second;
    } else {
        // A text that fails to build gives a program without a GL program: the engine logs the
        // reason once and draws with its default program.
        program = createGLProgram(vertex, fragment);
        // Failed programs are cached too, and program is then not null, so prepare does not build
        // the same bad texts again on every draw.
        context->programs[key] = program;
    }
    glProgram = program ? program->glProgram() : 0;
    return glProgram != 0;
}

// Locations belong to one program, so they are looked up after each successful link; fillBinding
// skips entries whose index is negative.
void Shader::locateDeclarations() {
    for (auto& in : *inputBitmapData) in->index = program->getUniformLocation(in->name);
    for (auto* list : {&*paramBool, &*paramFloat, &*paramInt})
        for (auto& p : *list)
            p->index = p->isUniform ? program->getUniformLocation(p->name) : program->getAttributeLocation(p->name);
}

void Shader::processGLData(const std::string& source, const std::string& storageType) {
    const bool uniform = storageType == "uniform";
    const std::string lead = (uniform ? std::string("uniform") : std::string("attribute")) + " ";
    std::size_t pos = 0;
    while (true) {
        // The pattern "<storage> ([A-Za-z0-9]+) ([A-Za-z0-9_]+)", matched anywhere (inside
        // comments and longer words too), left to right without overlap.
        std::size_t hit = source.find(lead, pos);
        if (hit == std::string::npos) return;
        // In "uniform float openfl_Alpha;" the lead is 8 characters, so the type starts at 8 with
        // length 5, the name at 14 with length 12, and the search goes on from 26.
        std::size_t typeAt = hit + lead.size();
        std::size_t typeLen = wordRun(source, typeAt, false);
        std::size_t nameAt = typeAt + typeLen + 1;
        // The size test must come before the character is read. nameAt may equal the size, where
        // wordRun gives 0. A failed match moves on by one character only, so a declaration
        // starting inside the rejected text is still found.
        if (typeLen == 0 || typeAt + typeLen >= source.size() || source[typeAt + typeLen] != ' ' ||
            wordRun(source, nameAt, true) == 0) {
            pos = hit + 1;
            continue;
        }
        std::size_t nameLen = wordRun(source, nameAt, true);
        pos = nameAt + nameLen;
        std::string type = source.substr(typeAt, typeLen);
        std::string name = source.substr(nameAt, nameLen);
        if (name.starts_with("gl_")) continue;
        if (type.starts_with("sampler")) {
            auto in = std::make_shared<ShaderInput>();
            in->name = name;
            in->isUniform = uniform;
            addInput(in);
            continue;
        }
        // A uniform used by both stages is declared in both texts; the second must not replace the
        // object that data and the lists already hold.
        if (data_.get(name)) continue;
        addParameter(ShaderParameter::create(name, shaderTypeOf(type), uniform));
    }
}

// Creates the list if it is missing, since reflection can call __processGLData before any initGL.
void Shader::addInput(const ShaderInputRef& in) {
    if (!inputBitmapData) inputBitmapData.emplace();
    inputBitmapData->push_back(in);
    if (in->name == "bitmap") bitmap = in;
    else if (in->name == "openfl_Texture") texture = in;
    data_.set(in->name, in);
}

// Spares addInput's name comparisons: the caller gives the standard slot as a member pointer, or
// null for none. The list must already exist, as it does after resetGLData.
void Shader::appendInput(const ShaderInputRef& in, ShaderInputRef Shader::*standard) {
    inputBitmapData->push_back(in);
    if (standard) this->*standard = in;
    data_.set(in->name, in);
}

void Shader::appendParameter(const ShaderParameterRef& p, ShaderParameterRef Shader::*standard) {
    (p->isBool ? *paramBool : p->isInt ? *paramInt : *paramFloat).push_back(p);
    if (standard) this->*standard = p;
    data_.set(p->name, p);
}

void Shader::reserveDeclarations(std::size_t inputs, std::size_t bools, std::size_t floats, std::size_t ints) {
    inputBitmapData->reserve(inputs);
    paramBool->reserve(bools);
    paramFloat->reserve(floats);
    paramInt->reserve(ints);
    data_.reserve(inputs + bools + floats + ints);
}

void Shader::addParameter(const ShaderParameterRef& p) {
    if (p->isBool) {
        if (!paramBool) paramBool.emplace();
        paramBool->push_back(p);
        if (p->name == "openfl_HasColorTransform") hasColorTransformParam = p;
    } else if (p->isInt) {
        if (!paramInt) paramInt.emplace();
        paramInt->push_back(p);
    } else {
        if (!paramFloat) paramFloat.emplace();
        paramFloat->push_back(p);
        // These slots are matched only for float parameters: an openfl_Alpha declared as an int
        // would get into data but not into alphaParam.
        const std::pair<const char*, ShaderParameterRef*> standard[] = {
            {"openfl_Alpha", &alphaParam},       {"openfl_ColorMultiplier", &colorMultiplierParam},
            {"openfl_ColorOffset", &colorOffsetParam}, {"openfl_Matrix", &matrixParam},
            {"openfl_Position", &positionParam}, {"openfl_TextureCoord", &textureCoordParam},
            {"openfl_TextureSize", &textureSizeParam}};
        for (const auto& [n, slot] : standard)
            if (p->name == n) *slot = p;
    }
    data_.set(p->name, p);
}

std::string Shader::finalText(const std::string& source, bool vertex, int version) const {
    return backend::buildShaderText(source, vertex ? backend::ShaderStage::Vertex : backend::ShaderStage::Fragment,
                                    version, precisionHint == kPrecisionFull);
}

Program3DRef Shader::createGLProgram(const std::string& vertexText, const std::string& fragmentText) {
    if (!context) return nullptr;
    Program3DRef p = context->createProgram();
    p->uploadSources(vertexText, fragmentText);
    return p;
}

void Shader::prepare() {
    if (isDestroyed()) return;
    Context3DRef now = Context3D::current();
    // A program and its locations serve only the context that made them. The lists and values
    // stay, and initGL links the same texts for the new context; with no context now, glProgram
    // stays 0 and the binding comes out empty.
    if (now != context) {
        context = now;
        program.reset();
        glProgram = 0;
    }
    if (!program) initGL();
}

// [SECTION] Binding for a draw

bool Shader::bindingFor(backend::ShaderHandle handle, backend::ShaderBinding& out) {
    auto s = fromHandle(handle);
    if (!s || s->isDestroyed()) {
        out.program = 0;
        out.values.clear();
        out.samplers.clear();
        return false;
    }
    s->fillBinding(out);
    return true;
}

void Shader::fillBinding(backend::ShaderBinding& out) {
    prepare();
    out.program = glProgram;
    // [out] is usually the list this shader filled last frame: its entries are overwritten in
    // place (same names, same value vectors), so a refill copies values and allocates nothing.
    std::size_t values = 0, samplers = 0;
    // Writes into the slot at values and counts it only at the end, when it holds something; a
    // parameter that returns early leaves the slot to the next one.
    auto add = [&](const ShaderParameterRef& p) {
        // The cheap tests first: the names the renderer fills are rarely given values.
        if (p->index < 0 || !p->value.isArray()) return;
        const rt::Array& items = *p->value.asArray();
        if (items.empty()) return;
        if (values == out.values.size()) out.values.emplace_back();
        backend::ShaderValueUpload& u = out.values[values];
        // A slot that held this name last time was not one the renderer fills.
        if (u.name != p->name) {
            if (isRendererFilled(p->name)) return;
            u.name = p->name;
        }
        u.location = p->index;
        u.uniform = p->isUniform;
        u.components = std::max(1, p->length);
        // Length 16 with arrayLength 4 matches 4 × 4, so matrixSize is 4. An arrayLength of 1 is
        // ruled out, or a single value would pass for a 1 × 1 matrix.
        bool square = p->arrayLength > 1 && p->length == p->arrayLength * p->arrayLength;
        u.matrixSize = square ? p->arrayLength : 0;
        // Both are cleared because the slot may have held another kind of value before.
        u.floats.clear();
        u.ints.clear();
        if (p->isFloat) {
            u.kind = backend::ShaderValueKind::Float;
            for (const auto& v : items) u.floats.push_back(static_cast<float>(rt::toNumber(v)));
        } else {
            u.kind = p->isBool ? backend::ShaderValueKind::Bool : backend::ShaderValueKind::Int;
            for (const auto& v : items) u.ints.push_back(p->isBool ? (rt::toBool(v) ? 1 : 0) : rt::toInt(v));
        }
        if (u.count() > 0) ++values;
    };
    if (glProgram) {
        for (auto* list : {&paramBool, &paramInt, &paramFloat})
            if (*list)
                for (const auto& p : **list) add(p);
        if (inputBitmapData)
            for (const auto& in : *inputBitmapData) {
                if (in->index < 0 || !in->input || in->input->isDisposed() || in->name == "bitmap") continue;
                if (samplers == out.samplers.size()) out.samplers.emplace_back();
                backend::ShaderSamplerUpload& smp = out.samplers[samplers++];
                if (smp.name != in->name) smp.name = in->name;
                smp.location = in->index;
                smp.texture = in->input->textureHandle();
            }
    }
    // Cuts off leftovers: five entries last time and three now drop two. Without a GL program both
    // counts are 0, so the lists end up empty.
    out.values.resize(values);
    out.samplers.resize(samplers);
}

// The context's cache may share the program with other shaders, so only this shader's reference
// goes. Once marked destroyed, handleOf gives 0 for it and bindingFor returns false.
void Shader::destroy() {
    if (isDestroyed()) return;
    program.reset();
    glProgram = 0;
    context.reset();
    markDestroyed();
}

// [SECTION] Reflection

namespace {

template <class T>
rt::Value listValue(const std::optional<std::vector<std::shared_ptr<T>>>& list) {
    // A list not yet created reads as null, an empty one as an empty array. The array is a fresh
    // copy, but its items are the shader's own objects.
    if (!list) return rt::Value();
    rt::Array items;
    for (const auto& x : *list) items.push_back(rt::Value(x));
    return rt::Value::array(std::move(items));
}

}  // namespace

void Shader::reflect(rt::ClassBuilder<Shader>& c) {
    c.base<rt::Object>()
        .constructor<>()
        .property("glFragmentSource", [](Shader& s) { return s.glFragmentSource; },
                  [](Shader& s, const std::string& v) {
                      s.glFragmentSource = v;
                      // Only marks the change; the scan and link wait for the next initGL.
                      s.glSourceDirty = true;
                  })
        .property("glVertexSource", [](Shader& s) { return s.glVertexSource; },
                  [](Shader& s, const std::string& v) {
                      s.glVertexSource = v;
                      s.glSourceDirty = true;
                  })
        .field("precisionHint", &Shader::precisionHint)
        .property("data", [](Shader& s) { return s.data().value(); })
        .field("__glSourceDirty", &Shader::glSourceDirty)
        .field("__isGenerated", &Shader::isGenerated)
        .property("__context", [](Shader& s) { return s.context; })
        .property("program", [](Shader& s) { return s.program; })
        .property("glProgram", [](Shader& s) { return static_cast<double>(s.glProgram); })
        .property("__inputBitmapData", [](Shader& s) { return listValue(s.inputBitmapData); })
        .property("__paramBool", [](Shader& s) { return listValue(s.paramBool); })
        .property("__paramFloat", [](Shader& s) { return listValue(s.paramFloat); })
        .property("__paramInt", [](Shader& s) { return listValue(s.paramInt); })
        .field("__bitmap", &Shader::bitmap)
        .field("__texture", &Shader::texture)
        .field("__hasColorTransform", &Shader::hasColorTransformParam)
        .field("__alpha", &Shader::alphaParam)
        .field("__colorMultiplier", &Shader::colorMultiplierParam)
        .field("__colorOffset", &Shader::colorOffsetParam)
        .field("__matrix", &Shader::matrixParam)
        .field("__position", &Shader::positionParam)
        .field("__textureCoord", &Shader::textureCoordParam)
        .field("__textureSize", &Shader::textureSizeParam)
        .method("__initGL", [](Shader& s) { s.initGL(); })
        .method("__processGLData", [](Shader& s, const std::string& src, const std::string& storage) {
            s.processGLData(src, storage);
        })
        .method("__createGLProgram", &Shader::createGLProgram);
}

}  // namespace openfl
