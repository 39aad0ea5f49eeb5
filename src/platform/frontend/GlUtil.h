#pragma once
// Small OpenGL helpers for the desktop front end: shader programs and a cache of picture textures.
#include <epoxy/gl.h>

#include <filesystem>
#include <map>
#include <string>

namespace frontend {

// A linked program from two sources; 0 (and an error line) when a stage does not compile or link.
GLuint MakeProgram(const char* vertexSource, const char* fragmentSource, const char* what);

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

// Pictures (PNG or JPEG) by file, uploaded once; a file that cannot be read is logged once and
// comes back as no texture.
class TextureCache {
public:
    ~TextureCache();
    const Texture* Get(const std::filesystem::path& file);
    void Clear();

private:
    std::map<std::string, Texture> textures_;
};

} // namespace frontend
