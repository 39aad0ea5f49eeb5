/*
 * Builds shader programs and loads picture files into textures, reporting failures in the log and
 * by a 0 or null result. Compile serves MakeProgram for each stage, while TextureCache remembers
 * every file asked for, readable or not, until Clear. All of it needs a current GL context.
 */
#include "platform/frontend/GlUtil.h"

#include "platform/lang/Log.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace frontend {

namespace {

GLuint Compile(GLenum kind, const char* source, const char* what) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        // The log must be read before the shader is deleted; text beyond the buffer is cut off.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("The ") + what + " shader does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GLuint MakeProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, what);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL keeps an attached shader until its program is deleted, so these calls only give up our
    // own hold on them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Debug::LogError(std::string("The ") + what + " shaders do not link: " + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

TextureCache::~TextureCache() = default; // the GL context owns the names; Clear frees them while it lives

const Texture* TextureCache::Get(const std::filesystem::path& file) {
    const std::string key = file.string();
    // An entry with id 0 stands for a file that failed earlier; it is answered without reading the
    // disk or logging again.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.id != 0 ? &it->second : nullptr;
    // The entry is made before the file is read, so a failure is remembered too. References into a
    // std::map survive later insertions, which keeps the returned pointers valid until Clear.
    Texture& t = textures_[key];
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, matching the upload format below.
    stbi_uc* pixels = bytes.empty() ? nullptr
                                    : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        Debug::LogWarning("The picture " + key + " cannot be read; it is not drawn");
        return nullptr;
    }
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // With GL's default repeat, linear filtering would blend the opposite edge into the picture's
    // border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    t.width = w;
    t.height = h;
    return &t;
}

// Pointers from Get are dangling afterwards. Files are read afresh when next asked for, including
// those that had failed.
void TextureCache::Clear() {
    for (auto& [key, t] : textures_)
        if (t.id != 0) glDeleteTextures(1, &t.id);
    textures_.clear();
}

} // namespace frontend
