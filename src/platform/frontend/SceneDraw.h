#pragma once
// Draws the scene: each visible mesh renderer as its shape, through the main camera (or the first
// camera when none is tagged main), lit by one directional light; then, unlit, each line renderer
// and trail as a strip facing the camera and each live particle as a small camera-facing quad in
// its colour (objects a UI graph hosts are the UI's to draw).
#include "platform/frontend/GlUtil.h"
#include "platform/frontend/Meshes.h"

#include <array>
#include <unordered_set>
#include <vector>

class GameObject;

namespace frontend {

// A particle's opacity: full, then fading out over the last quarter of its life.
float ParticleFade(float remainingLifetime, float startLifetime);

class SceneDraw {
public:
    // Needs a current GL context; false (logged) when the shaders do not build.
    bool Init();
    void Release();
    // `uiHosted`: scene objects shown inside the UI, left out here with all they hold.
    void Draw(int viewportWidth, int viewportHeight, const std::unordered_set<const GameObject*>& uiHosted = {});

private:
    struct FxVertex {
        Vector3 position;
        Vector4 color;
    };
    void DrawLines(const Vector3& eye);
    void DrawTrails(const Vector3& eye);
    void DrawParticles(const Quaternion& eyeRotation, const std::unordered_set<const GameObject*>& uiHosted);
    // Two triangles per segment of a strip given by its centre points and half-widths.
    void Strip(const std::vector<Vector3>& points, const std::vector<float>& halfWidths,
               const std::vector<Vector4>& colors, const Vector3& eye);
    void FlushFx(const Matrix4x4& viewProjection);

    struct Mesh {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    std::array<Mesh, 5> meshes_{};
    GLuint program_ = 0;
    GLint uMvp_ = -1, uModel_ = -1, uColor_ = -1, uLight_ = -1, uTextured_ = -1;
    TextureCache textures_;
    GLuint fxProgram_ = 0, fxVao_ = 0, fxVbo_ = 0;
    GLint uFxMvp_ = -1;
    std::vector<FxVertex> fx_;
};

} // namespace frontend
