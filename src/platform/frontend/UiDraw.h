#pragma once
// Draws the UI toolkit's tree over the scene, bottom to top: each visible object from its global
// rectangle (position, size, pivot, scale, rotation), with the alpha of its ancestors; graphs as
// fills, images and loaders from their pictures, texts in the UI font, progress bars as fill
// fractions, buttons as plates (grey when greyed). The scene's own texts come first, each centred
// where the camera sees it.
#include "platform/frontend/Font.h"
#include "platform/frontend/GlUtil.h"

#include <array>
#include <vector>

namespace UIKit {
class GObject;
}

namespace frontend {

class UiDraw {
public:
    bool Init();
    void Release();
    void Draw(int viewportWidth, int viewportHeight);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    void DrawObject(const UIKit::GObject& o, float parentAlpha);
    // The scene's texts (prices, levels, counts) where the camera sees them, under the UI.
    void DrawSceneTexts(int viewportWidth, int viewportHeight);
    // A quad over the four global corners (top-left, top-right, bottom-right, bottom-left).
    void Quad(const std::array<Vector2, 4>& corners, const Vector4& color, GLuint texture, Vector2 uv0 = {0, 0},
              Vector2 uv1 = {1, 1});
    void Text(const UIKit::GObject& o, const std::string& text, const Vector4& color, float fontSize, bool centred);
    void Flush();
    void EnsureFont();

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    GLint uScreen_ = -1;
    GLuint batchTexture_ = 0;
    std::vector<Vertex> batch_;
    Font font_;
    bool fontTried_ = false;
    TextureCache textures_;
};

} // namespace frontend
