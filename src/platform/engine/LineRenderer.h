#pragma once
// Line drawing as state: a line renderer keeps its points, its colours and widths, and its
// material; a material keeps the main texture's offset. The desktop front end draws the line as a
// strip facing the camera; headless, nothing is drawn. `material()` gives the renderer's own copy
// of its shared material (made on first use), so changing it leaves other renderers alone.
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

#include <memory>
#include <string>
#include <vector>

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}
    std::string name;
    Vector2 mainTextureOffset{0.f, 0.f};
};

class LineRenderer : public Renderer {
public:
    ~LineRenderer() override;
    template <class V> void VisitFields(V& v) {
        Renderer::VisitFields(v);
        v("positions", positions_);
        v("materialName", materialName_);
        v("startColor", startColor);
        v("endColor", endColor);
        v("startWidth", startWidth);
        v("endWidth", endWidth);
        v("useWorldSpace", useWorldSpace);
    }

    // A guide's yellow, wide enough to see from the camera's height, unless the data says otherwise.
    Vector4 startColor{1.f, 0.85f, 0.15f, 1.f};
    Vector4 endColor{1.f, 0.85f, 0.15f, 1.f};
    float startWidth = 0.4f;
    float endWidth = 0.4f;
    // Points in world space; else in the object's own space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are refused with an error line (and read as the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

    // The material all renderers of this kind share until one asks for its own.
    Material* sharedMaterial() const { return shared_.get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { shared_ = std::move(material); own_ = false; }
    // This renderer's own material: a copy of the shared one, made once.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) { shared_ = std::move(material); own_ = true; }

private:
    std::vector<Vector3> positions_{Vector3(0.f), Vector3(0.f)};
    std::string materialName_ = "Default-Line";
    std::shared_ptr<Material> shared_;
    bool own_ = false;
};
