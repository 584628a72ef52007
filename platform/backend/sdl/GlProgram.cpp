/*
 * Builds a GL program from two shader texts and looks up its locations. create drops the previous
 * program first and sets id_ only after a successful link, so a failure at any step leaves isValid
 * false. The shader and program calls, including the one the destructor may make, need the owning
 * GL context to be current.
 */
#include "platform/backend/sdl/GlProgram.h"

#include <vector>

namespace backend {

namespace {

std::string shaderLog(GLuint shader) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // The reported length includes the terminating null and is 0 when there is no log. One zeroed
    // byte is the minimum, so a length of 0 reads back as an empty string.
    std::vector<char> text(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum kind, const std::string& text, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete.
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() { destroy(); }

void GlProgram::destroy() {
    if (id_) glDeleteProgram(id_);
    // Zeroing the id lets create, callers and the destructor each run this without deleting a
    // program twice.
    id_ = 0;
}

bool GlProgram::create(const std::string& vertexText, const std::string& fragmentText, std::string& error) {
    destroy();
    GLuint vs = compile(GL_VERTEX_SHADER, vertexText, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentText, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Compatibility contexts want attribute 0 to be a real array: make it the position.
    glBindAttribLocation(program, 0, "openfl_Position");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program, so this
    // suits a failed link as well as a good one.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
        error = "link: " + std::string(text.data());
        // id_ does not hold this program yet, so destroy would not free it.
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    // Linking assigns the locations, so they are looked up again for each new program.
    aPosition = glGetAttribLocation(program, "openfl_Position");
    aTextureCoord = glGetAttribLocation(program, "openfl_TextureCoord");
    aOpenflAlpha = glGetAttribLocation(program, "openfl_Alpha");
    aOpenflColorMultiplier = glGetAttribLocation(program, "openfl_ColorMultiplier");
    aOpenflColorOffset = glGetAttribLocation(program, "openfl_ColorOffset");
    aAlpha = glGetAttribLocation(program, "alpha");
    aColorMultiplier = glGetAttribLocation(program, "colorMultiplier");
    aColorOffset = glGetAttribLocation(program, "colorOffset");
    aColor = glGetAttribLocation(program, "color");
    uMatrix = glGetUniformLocation(program, "openfl_Matrix");
    uOpenflHasColorTransform = glGetUniformLocation(program, "openfl_HasColorTransform");
    uTextureSize = glGetUniformLocation(program, "openfl_TextureSize");
    uBitmap = glGetUniformLocation(program, "bitmap");
    uHasTransform = glGetUniformLocation(program, "hasTransform");
    uHasColorTransform = glGetUniformLocation(program, "hasColorTransform");
    return true;
}

}  // namespace backend
