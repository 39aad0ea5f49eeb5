#pragma once
// Draws the scene: each visible mesh renderer as its shape, through the main camera (or the first
// camera when none is tagged main), lit by one directional light.
#include "platform/frontend/GlUtil.h"
#include "platform/frontend/Meshes.h"

#include <array>

namespace frontend {

class SceneDraw {
public:
    // Needs a current GL context; false (logged) when the shaders do not build.
    bool Init();
    void Release();
    void Draw(int viewportWidth, int viewportHeight);

private:
    struct Mesh {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    std::array<Mesh, 5> meshes_{};
    GLuint program_ = 0;
    GLint uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLight_ = -1, uTextured_ = -1;
    TextureCache textures_;
};

} // namespace frontend
