#include "source/flixel/addons/display/FlxRuntimeShader.h"

#include <algorithm>
#include <sstream>

#include "platform/backend/ShaderTexts.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/ClassInfo.h"
#include "runtime/reflect/Reflect.h"

namespace flixel::addons::display {

namespace {

// The engine's standard text [text] as this class keeps it: a leading line feed, then every line
// indented by a tab.
std::string tabbed(std::string_view text) {
    std::string out = "\n";
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) out += "\t" + line + "\n";
    return out;
}

using backend::ShaderStage;

}  // namespace

// These strings are built during static initialisation, whose order across source files C++ does
// not fix, so a static object elsewhere cannot count on them being filled when it is constructed.
const std::string FlxRuntimeShader::BASE_VERTEX_HEADER = tabbed(backend::standardShaderHeader(ShaderStage::Vertex));
const std::string FlxRuntimeShader::BASE_VERTEX_BODY = tabbed(backend::standardShaderBody(ShaderStage::Vertex));
const std::string FlxRuntimeShader::BASE_FRAGMENT_HEADER = tabbed(backend::standardShaderHeader(ShaderStage::Fragment));
const std::string FlxRuntimeShader::BASE_FRAGMENT_BODY = tabbed(backend::standardShaderBody(ShaderStage::Fragment));
const std::string FlxRuntimeShader::DEFAULT_FRAGMENT_SOURCE = tabbed(backend::defaultShaderSource(ShaderStage::Fragment));
const std::string FlxRuntimeShader::DEFAULT_VERTEX_SOURCE = tabbed(backend::defaultShaderSource(ShaderStage::Vertex));
// The header and body markers are replaced when the shader is constructed; the precision and
// version markers stay in the stored sources until initGL links the program.
const std::string FlxRuntimeShader::PRAGMA_HEADER = "#pragma header";
const std::string FlxRuntimeShader::PRAGMA_BODY = "#pragma body";
const std::string FlxRuntimeShader::PRAGMA_PRECISION = "#pragma precision";
const std::string FlxRuntimeShader::PRAGMA_VERSION = "#pragma version";

// [SECTION] Construction and texts

FlxRuntimeShader::FlxRuntimeShader(std::optional<std::string> fragmentSource, std::optional<std::string> vertexSource,
                                   std::optional<int> glslVersion)
    : FlxGraphicsShader(DeferInit{}, "", "") {
    // Only stored here; the number is read when the program is linked, so a change made before
    // then still takes effect.
    _glslVersion = glslVersion.value_or(120);
    if (!fragmentSource) {
        RT_LOG("Loading default fragment source...");
        // The default text goes through the same expansion as a given one. An empty string counts
        // as a given source; only an absent one selects the default.
        glFragmentSource = processFragmentSource(DEFAULT_FRAGMENT_SOURCE);
    } else {
        RT_LOG("Loading fragment source from argument...");
        glFragmentSource = processFragmentSource(*fragmentSource);
    }
    glVertexSource = processVertexSource(vertexSource ? *vertexSource : DEFAULT_VERTEX_SOURCE);
    // Marks the sources as new so that initGL scans them. Both sources have to be set by this
    // point, since the scan reads them.
    glSourceDirty = true;
    isGenerated = false;
    // What the engine base's construction would run, then the generated pass.
    initGL();
    // In the first pass isGenerated is false and processGLData stops after the engine's scan; from
    // here on it may also go on to the member update. Called from this constructor, initGL is this
    // class's version, even when a subclass is being built.
    isGenerated = true;
    initGL();
}

std::string FlxRuntimeShader::processFragmentSource(const std::string& source) {
    // The header is expanded first, so a body marker inside the header text would be expanded too.
    // A source without either marker comes back unchanged.
    return backend::replaceAll(backend::replaceAll(source, PRAGMA_HEADER, BASE_FRAGMENT_HEADER), PRAGMA_BODY,
                               BASE_FRAGMENT_BODY);
}

std::string FlxRuntimeShader::processVertexSource(const std::string& source) {
    // The same two steps with the vertex texts; the markers are shared by both stages, so the
    // choice of function decides which declarations go in.
    return backend::replaceAll(backend::replaceAll(source, PRAGMA_HEADER, BASE_VERTEX_HEADER), PRAGMA_BODY,
                               BASE_VERTEX_BODY);
}

std::string FlxRuntimeShader::buildPrecisionHeaders() const {
    // The full hint asks for highp where the device's fragment stage supports it and mediump
    // elsewhere; any other hint gives lowp.
    const std::string statement = precisionHint == kPrecisionFull ? "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
                                                                    "\t\t\t\t\tprecision highp float;\n"
                                                                    "\t\t\t\t#else\n"
                                                                    "\t\t\t\t\tprecision mediump float;\n"
                                                                    "\t\t\t\t#endif"
                                                                  : "precision lowp float;";
    // The GL_ES guard makes desktop GLSL skip the statement. The text ends with a line feed and
    // tabs, so whatever follows the marker does not run into the #endif.
    return "#ifdef GL_ES\n\t\t\t\t" + statement + "\n\t\t\t\t#endif\n\t\t\t\t";
}

// [SECTION] Initialisation

void FlxRuntimeShader::initGL() {
    // A nested call made during the scan returns here, so it neither restarts the scan nor links
    // from incomplete lists.
    if (scanning_) return;
    // Scans when the sources changed or when the parameter lists do not exist yet; otherwise the
    // present parameters, with the values set on them, are kept.
    if (glSourceDirty || !paramBool) {
        scanning_ = true;
        // Clears the flag in a destructor, so it is also reset if the scan throws. A flag left set
        // would turn each later initGL into a no-op.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{scanning_};
        // The old data is reset before anything is collected. Attributes are read from the vertex
        // text alone, as fragment shaders have none, while uniforms may be declared in either
        // text.
        resetGLData();
        processGLData(glVertexSource, "attribute");
        processGLData(glVertexSource, "uniform");
        processGLData(glFragmentSource, "uniform");
    }
    // Without a context the parameters are ready but nothing is linked yet, so values can be set
    // early; a later call with a context gets past this line. An existing program is not linked
    // again.
    if (!context || program) return;
    const std::string precision = buildPrecisionHeaders();
    const std::string version = "#version " + std::to_string(_glslVersion) + "\n";
    // Works on copies, so the stored sources keep their precision and version markers. With
    // _glslVersion 120 the version marker becomes "#version 120" and a line feed.
    auto finish = [&](const std::string& text) {
        return backend::replaceAll(backend::replaceAll(text, PRAGMA_PRECISION, precision), PRAGMA_VERSION, version);
    };
    linkProgram(finish(glVertexSource), finish(glFragmentSource));
}

void FlxRuntimeShader::processGLData(const std::string& source, const std::string& storageType) {
    // The list sizes before the scan mark where its additions begin: with 3 entries before and 5
    // after, indexes 3 and 4 are new. A list that does not exist yet counts as 0.
    const std::size_t inputsBefore = inputBitmapData ? inputBitmapData->size() : 0;
    const std::size_t boolsBefore = paramBool ? paramBool->size() : 0;
    const std::size_t floatsBefore = paramFloat ? paramFloat->size() : 0;
    const std::size_t intsBefore = paramInt ? paramInt->size() : 0;
    // The engine's scan: the same pattern, kinds and standard names.
    Shader::processGLData(source, storageType);
    if (!isGenerated) return;
    // Members of the same name (the base's accessors of its standard declarations) point at the
    // new objects too. Only once the object is owned: during construction there are none to set.
    auto self = weak_from_this().lock();
    if (!self) return;
    auto point = [&](const std::string& name, const rt::ObjectRef& object) {
        // Uniforms without a matching member are skipped here; they remain reachable by name
        // through the getters and setters.
        if (thisHasField(name)) rt::setField(rt::Value(self), name, rt::Value(object));
    };
    if (inputBitmapData)
        for (std::size_t i = inputsBefore; i < inputBitmapData->size(); ++i)
            point((*inputBitmapData)[i]->name, (*inputBitmapData)[i]);
    // The pairs hold the addresses of the list pointers, which are followed only after the scan,
    // so a list created by the scan is seen and one that is still null is skipped.
    for (auto [list, before] : {std::pair{&paramBool, boolsBefore}, std::pair{&paramFloat, floatsBefore},
                                std::pair{&paramInt, intsBefore}})
        if (*list)
            for (std::size_t i = before; i < (*list)->size(); ++i) point((**list)[i]->name, (**list)[i]);
}

bool FlxRuntimeShader::thisHasField(const std::string& name) {
    if (!__fieldList) {
        __fieldList.emplace();
        // Walks from the object's own class up through its bases and collects field and method
        // names together, so a method's name also counts as a member. The result is cached, and
        // later calls only search it.
        for (const rt::ClassInfo* c = getClass(); c; c = c->base()) {
            __fieldList->insert(__fieldList->end(), c->fieldNames().begin(), c->fieldNames().end());
            __fieldList->insert(__fieldList->end(), c->methodNames().begin(), c->methodNames().end());
        }
    }
    return std::find(__fieldList->begin(), __fieldList->end(), name) != __fieldList->end();
}

// [SECTION] Parameters by name

namespace {

enum class Kind { Bool, Int, Float };

// Used for the warnings only: an array request for a float reads "float[]" in the log. The default
// branch covers Float.
const char* kindWord(Kind k, bool array) {
    switch (k) {
    case Kind::Bool: return array ? "bool[]" : "bool";
    case Kind::Int: return array ? "int[]" : "int";
    default: return array ? "float[]" : "float";
    }
}

}  // namespace

static openfl::ShaderParameterRef findParameter(openfl::ShaderData& data, const std::string& name, Kind kind,
                                                bool array) {
    auto p = data.getAs<openfl::ShaderParameter>(name);
    // A parameter of another kind is treated like a missing one, with the same warning. The array
    // flag affects the message alone; it is not checked against the declaration.
    bool ok = p && (kind == Kind::Bool ? p->isBool : kind == Kind::Int ? p->isInt : p->isFloat);
    if (!ok) {
        RT_LOG("[WARN] Shader {} property {} not found.", kindWord(kind, array), name);
        return nullptr;
    }
    return p;
}

static rt::Value firstValue(openfl::ShaderData& data, const std::string& name, Kind kind) {
    auto p = findParameter(data, name, kind, false);
    if (!p) return {};
    // Values are kept as lists even for single parameters, so one that was not set yet, or holds
    // an empty list, has no first element and gives null with a warning.
    if (!p->value.isArray() || p->value.asArray()->empty()) {
        RT_LOG("[WARN] Shader {} property {} not found.", kindWord(kind, false), name);
        return {};
    }
    const rt::Value& v = p->value.asArray()->front();
    // Converts the element to the requested kind, so a float parameter holding [0.5, 2] gives 0.5
    // and the rest is ignored.
    return kind == Kind::Bool ? rt::Value(rt::toBool(v)) : kind == Kind::Int ? rt::Value(rt::toInt(v)) : rt::Value(rt::toNumber(v));
}

static rt::Value allValues(openfl::ShaderData& data, const std::string& name, Kind kind) {
    auto p = findParameter(data, name, kind, true);
    // Returns what is stored without conversion: after setFloatArray that is the very list that
    // was passed in. An unset value comes back as it is, with no second warning.
    return p ? p->value : rt::Value();
}

static void setValues(openfl::ShaderData& data, const std::string& name, Kind kind, bool array, const rt::Value& v) {
    // A single value is wrapped, so setFloat with 0.5 stores [0.5], the form firstValue expects. A
    // list is stored as given, and its elements are not checked against the kind.
    if (auto p = findParameter(data, name, kind, array)) p->value = array ? v : rt::Value::array({v});
}

rt::Value FlxRuntimeShader::getBool(const std::string& name) { return firstValue(data(), name, Kind::Bool); }
rt::Value FlxRuntimeShader::getBoolArray(const std::string& name) { return allValues(data(), name, Kind::Bool); }
rt::Value FlxRuntimeShader::getInt(const std::string& name) { return firstValue(data(), name, Kind::Int); }
rt::Value FlxRuntimeShader::getIntArray(const std::string& name) { return allValues(data(), name, Kind::Int); }
rt::Value FlxRuntimeShader::getFloat(const std::string& name) { return firstValue(data(), name, Kind::Float); }
rt::Value FlxRuntimeShader::getFloatArray(const std::string& name) { return allValues(data(), name, Kind::Float); }
void FlxRuntimeShader::setBool(const std::string& name, bool v) { setValues(data(), name, Kind::Bool, false, rt::Value(v)); }
void FlxRuntimeShader::setBoolArray(const std::string& name, const rt::Value& l) { setValues(data(), name, Kind::Bool, true, l); }
void FlxRuntimeShader::setInt(const std::string& name, int v) { setValues(data(), name, Kind::Int, false, rt::Value(v)); }
void FlxRuntimeShader::setIntArray(const std::string& name, const rt::Value& l) { setValues(data(), name, Kind::Int, true, l); }
void FlxRuntimeShader::setFloat(const std::string& name, double v) { setValues(data(), name, Kind::Float, false, rt::Value(v)); }
void FlxRuntimeShader::setFloatArray(const std::string& name, const rt::Value& l) { setValues(data(), name, Kind::Float, true, l); }

void FlxRuntimeShader::setSampler2D(const std::string& name, const openfl::BitmapDataRef& bitmap) {
    // Samplers are held as ShaderInput objects, a different type from the numeric parameters, so
    // they are looked up here and not through findParameter.
    auto in = data().getAs<openfl::ShaderInput>(name);
    if (!in) {
        RT_LOG("[WARNING] Shader sampler2D property {} not found.", name);
        return;
    }
    in->input = bitmap;
}

// [SECTION] Reflection

void FlxRuntimeShader::reflect(rt::ClassBuilder<FlxRuntimeShader>& c) {
    using R = FlxRuntimeShader;
    using V = const rt::Value&;
    // Keeps null apart from an empty string: null leaves the argument absent and selects the
    // default source, while other values are turned into text and used as the source.
    auto text = [](V v) { return v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v)); };
    // The script-side constructor, with null defaults that match the absent arguments in C++. The
    // texts are offered through getters only, and __fieldList reads as null until thisHasField has
    // run once.
    c.base<flixel::FlxGraphicsShader>()
        .factory({"fragmentSource", "vertexSource", "glslVersion"},
                 [text](V fragment, V vertex, V version) {
                     return std::make_shared<R>(text(fragment), text(vertex),
                                                version.isNull() ? std::nullopt : std::optional<int>(rt::toInt(version)));
                 },
                 rt::defaults(rt::Value(), rt::Value(), rt::Value()))
        .staticProperty("BASE_VERTEX_HEADER", [] { return BASE_VERTEX_HEADER; })
        .staticProperty("BASE_VERTEX_BODY", [] { return BASE_VERTEX_BODY; })
        .staticProperty("BASE_FRAGMENT_HEADER", [] { return BASE_FRAGMENT_HEADER; })
        .staticProperty("BASE_FRAGMENT_BODY", [] { return BASE_FRAGMENT_BODY; })
        .staticProperty("DEFAULT_FRAGMENT_SOURCE", [] { return DEFAULT_FRAGMENT_SOURCE; })
        .staticProperty("DEFAULT_VERTEX_SOURCE", [] { return DEFAULT_VERTEX_SOURCE; })
        .staticProperty("PRAGMA_HEADER", [] { return PRAGMA_HEADER; })
        .staticProperty("PRAGMA_BODY", [] { return PRAGMA_BODY; })
        .staticProperty("PRAGMA_PRECISION", [] { return PRAGMA_PRECISION; })
        .staticProperty("PRAGMA_VERSION", [] { return PRAGMA_VERSION; })
        .field("_glslVersion", &R::_glslVersion)
        .property("__fieldList", [](R& s) { return s.__fieldList ? rt::toValue(*s.__fieldList) : rt::Value(); })
        .method("processFragmentSource", [](R&, const std::string& s) { return processFragmentSource(s); })
        .method("processVertexSource", [](R&, const std::string& s) { return processVertexSource(s); })
        .method("buildPrecisionHeaders", &R::buildPrecisionHeaders)
        .method("thisHasField", &R::thisHasField)
        .method("getBool", &R::getBool)
        .method("getBoolArray", &R::getBoolArray)
        .method("getInt", &R::getInt)
        .method("getIntArray", &R::getIntArray)
        .method("getFloat", &R::getFloat)
        .method("getFloatArray", &R::getFloatArray)
        .method("setBool", &R::setBool)
        .method("setBoolArray", &R::setBoolArray)
        .method("setInt", &R::setInt)
        .method("setIntArray", &R::setIntArray)
        .method("setFloat", &R::setFloat)
        .method("setFloatArray", &R::setFloatArray)
        .method("setSampler2D", &R::setSampler2D)
        .method("toString", [](R& s) { return s.toString(); });
}

}  // namespace flixel::addons::display
