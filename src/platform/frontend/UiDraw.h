#pragma once
// Draws the UI toolkit's tree over the scene, bottom to top: each visible object from its global
// rectangle (position, size, pivot, scale, rotation), with the alpha of its ancestors; graphs as
// fills, images and loaders from their pictures, texts in the UI font, progress bars as fill
// fractions, buttons as plates; a greyed object and all it holds in grey; a graph with no fill is not drawn, and a graph
// hosting a scene object draws that object's particles. A list's and a scroll pane's children are
// cut to their bounds (nested cuts intersect). The scene's own texts come first, each centred
// where the camera sees it, then the UI containers shown in the world, placed through the camera.
#include "platform/frontend/Font.h"
#include "platform/frontend/GlUtil.h"

#include <array>
#include <functional>
#include <unordered_set>
#include <vector>

class GameObject;

namespace UIKit {
class GObject;
}

namespace frontend {

class UiDraw {
public:
    bool Init();
    void Release();
    void Draw(int viewportWidth, int viewportHeight);
    // Scene objects the UI hosts (effects in graphs): the scene pass leaves them to the UI.
    static std::unordered_set<const GameObject*> HostedObjects();
    // A full-screen panel over everything with a title and a line under it; a strip at the bottom
    // with a title (the simulated ads).
    void Panel(const Vector4& color, const std::string& title, const std::string& line);
    void BottomStrip(float heightPixels, const Vector4& color, const std::string& title);

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float grey; // 1: the fragment drops its colour
    };
    struct Clip {
        float x0, y0, x1, y1; // window pixels from the top left
    };
    void DrawObject(const UIKit::GObject& o, float parentAlpha, bool parentGrayed = false);
    // A point of the object's own space on screen, through the current mapping of root points.
    Vector2 At(const UIKit::GObject& o, const Vector2& local) const;
    void DrawHosted(const UIKit::GObject& holder, const GameObject& hosted, float alpha);
    void DrawWorldRoots(int viewportWidth, int viewportHeight);
    void PushClip(Clip clip);
    void PopClip();
    void ApplyClip();
    // A line of text centred on a point of the screen.
    void CentredText(const std::string& text, Vector2 centre, float pixelSize, const Vector4& color);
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
    bool grey_ = false; // the object being drawn is greyed
    TextureCache textures_;
    std::function<Vector2(const Vector2&)> toScreen_;
    std::vector<Clip> clips_;
    int viewportWidth_ = 0, viewportHeight_ = 0;
};

} // namespace frontend
