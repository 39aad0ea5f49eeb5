/*
 * Renders one frame in two passes. Draw builds a view-projection matrix from the camera, issues
 * one draw call per visible mesh, then has the line, trail and particle steps append coloured
 * triangles to the shared fx_ list, which FlushFx uploads and draws in one call. Those triangles
 * are already in world space, so a single matrix serves the whole list. Init must have built the
 * programs and buffers before Draw has any effect, and Release returns the object to its empty
 * state.
 */
#include "platform/frontend/SceneDraw.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Object.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace frontend {

namespace {

// Normals go through the inverse transpose of the model matrix, so they stay square to the surface
// when an object is scaled unevenly.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv;
}
)";

// Light runs from 0.45 on faces turned away to 1.0 on faces that meet it head on; a dot product of
// 0.5 gives 0.725. uLight is the direction the light travels, hence the minus sign. Alpha is left
// unlit. uTexture is not set from C++, so it keeps GL's default of unit 0, the unit Draw
// activates.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLight;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uTextured != 0) base *= texture(uTexture, vUv);
    float lit = 0.45 + 0.55 * max(dot(normalize(vNormal), -uLight), 0.0);
    fragColor = vec4(base.rgb * lit, base.a);
}
)";

// Lines, trails and particles: flat colours, no light.
const char* kFxVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vColor = aColor;
}
)";

const char* kFxFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The light falls from above, a little from the front left.
const Vector3 kLightDirection = glm::normalize(Vector3(0.35f, -1.f, 0.5f));

// Gives null when there is no camera at all, which Draw takes as nothing to draw.
Camera* ViewCamera() {
    if (Camera* c = Camera::main()) return c;
    const auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.front();
}

} // namespace

// The fade window is a quarter of the starting lifetime. With a lifetime of 2 the window is 0.5,
// so 0.25 remaining gives 0.5, and anything from 0.5 up is clamped to 1. The negated test also
// sends a NaN lifetime to full opacity, as well as zero and negative ones, and keeps the division
// away from zero. UiDraw uses it too, so particles fade alike in the scene and in the UI.
float ParticleFade(float remainingLifetime, float startLifetime) {
    if (!(startLifetime > 0.f)) return 1.f;
    return std::clamp(remainingLifetime / (0.25f * startLifetime), 0.f, 1.f);
}

bool SceneDraw::Init() {
    program_ = MakeProgram(kVertex, kFragment, "scene");
    if (program_ == 0) return false;
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLight_ = glGetUniformLocation(program_, "uLight");
    uTextured_ = glGetUniformLocation(program_, "uTextured");
    // The loop count, the size of meshes_ and the Shape values have to agree, because Draw picks a
    // mesh by casting the result of ShapeNamed to an index.
    for (int s = 0; s < 5; ++s) {
        const std::vector<MeshVertex> vertices = MakeMesh(static_cast<Shape>(s));
        Mesh& m = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
        // The buffer must be bound before the attribute pointers are set: each
        // glVertexAttribPointer call records the currently bound array buffer in the vertex array.
        // Draw can then bind the vertex array alone.
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        m.count = static_cast<GLsizei>(vertices.size());
    }
    glBindVertexArray(0);
    fxProgram_ = MakeProgram(kFxVertex, kFxFragment, "scene effects");
    if (fxProgram_ == 0) return false;
    uFxMvp_ = glGetUniformLocation(fxProgram_, "uMvp");
    // No data is uploaded here. FlushFx fills this buffer afresh each time it draws, and only the
    // vertex layout is fixed now, matching locations 0 and 1 of the effects shader.
    glGenVertexArrays(1, &fxVao_);
    glGenBuffers(1, &fxVbo_);
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(FxVertex), reinterpret_cast<void*>(offsetof(FxVertex, color)));
    glBindVertexArray(0);
    return true;
}

// Needs the GL context still current. Names are set back to zero after deletion, so a second call
// skips the deletes and Draw returns early until Init runs again.
void SceneDraw::Release() {
    for (Mesh& m : meshes_) {
        if (m.vbo != 0) glDeleteBuffers(1, &m.vbo);
        if (m.vao != 0) glDeleteVertexArrays(1, &m.vao);
        m = {};
    }
    if (program_ != 0) glDeleteProgram(program_);
    program_ = 0;
    if (fxVbo_ != 0) glDeleteBuffers(1, &fxVbo_);
    if (fxVao_ != 0) glDeleteVertexArrays(1, &fxVao_);
    if (fxProgram_ != 0) glDeleteProgram(fxProgram_);
    fxVbo_ = fxVao_ = fxProgram_ = 0;
    textures_.Clear();
}

void SceneDraw::Draw(int viewportWidth, int viewportHeight, const std::unordered_set<const GameObject*>& uiHosted) {
    const Camera* camera = ViewCamera();
    // A zero height, as a minimised window may report, would divide by zero in the aspect ratio
    // below.
    if (program_ == 0 || camera == nullptr || viewportHeight <= 0) return;
    const Transform* eye = camera->transform();
    // The engine's camera looks down its +z with y up; GL's looks down -z.
    const Matrix4x4 view = glm::scale(Matrix4x4(1.f), Vector3(1.f, 1.f, -1.f)) * glm::mat4_cast(glm::inverse(eye->rotation())) *
                           glm::translate(Matrix4x4(1.f), -eye->position());
    const float aspect = static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight);
    const Matrix4x4 projection =
        camera->orthographic
            ? glm::ortho(-camera->orthographicSize * aspect, camera->orthographicSize * aspect, -camera->orthographicSize,
                         camera->orthographicSize, camera->nearClipPlane, camera->farClipPlane)
            : glm::perspective(glm::radians(camera->fieldOfView), aspect, camera->nearClipPlane, camera->farClipPlane);
    const Matrix4x4 viewProjection = projection * view;

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // the z flip turns the winding; every shape is closed or flat anyway
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform3fv(uLight_, 1, glm::value_ptr(kLightDirection));
    glActiveTexture(GL_TEXTURE0);
    for (const MeshRenderer* r : Object::FindObjectsOfType<MeshRenderer>()) {
        if (!r->isVisible()) continue;
        // The shape is scaled by size first, then shifted by center, then placed by the object's
        // transform, so center is not multiplied by size. With size 2 and center 1 along x, a
        // vertex at 0.5 goes to 1 and then to 2 in local space.
        const Matrix4x4 model = r->transform()->localToWorldMatrix() * glm::translate(Matrix4x4(1.f), r->center) *
                                glm::scale(Matrix4x4(1.f), r->size);
        const Matrix4x4 mvp = viewProjection * model;
        glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4fv(uColor_, 1, glm::value_ptr(r->color));
        const Texture* texture = nullptr;
        // A name that is empty, starts with a slash or contains two dots in a row gets no texture.
        // The mesh is then drawn in its plain colour, as it is when the cache returns null.
        if (!r->texture.empty() && r->texture.find("..") == std::string::npos && r->texture.front() != '/')
            texture = textures_.Get(Resources::root() / r->texture);
        glUniform1i(uTextured_, texture != nullptr ? 1 : 0);
        if (texture != nullptr) glBindTexture(GL_TEXTURE_2D, texture->id);
        const Mesh& m = meshes_[static_cast<std::size_t>(ShapeNamed(r->mesh))];
        glBindVertexArray(m.vao);
        glDrawArrays(GL_TRIANGLES, 0, m.count);
    }
    glBindVertexArray(0);

    // See-through effects test against the solid scene but do not hide one another.
    glDepthMask(GL_FALSE);
    // These three calls only collect triangles; nothing reaches GL until FlushFx. They are not
    // sorted by depth, so where effects overlap they blend in the order collected: lines, trails,
    // particles.
    DrawLines(eye->position());
    DrawTrails(eye->position());
    DrawParticles(eye->rotation(), uiHosted);
    FlushFx(viewProjection);
    // Depth writes must come back on, since the mask also governs glClear: left off, the depth
    // buffer could not be cleared for the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// The three lists run in parallel, so halfWidths and colors need at least as many entries as
// points. Neighbouring segments share the same left and right edge points, which leaves no gaps at
// bends. Three points make two segments, or twelve vertices.
void SceneDraw::Strip(const std::vector<Vector3>& points, const std::vector<float>& halfWidths,
                      const std::vector<Vector4>& colors, const Vector3& eye) {
    const std::size_t n = points.size();
    if (n < 2) return;
    std::vector<Vector3> left(n), right(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The direction at an inner point runs from the previous point to the next, which evens
        // out the corner; the first and last points use their one neighbour. For three points the
        // differences are p1 - p0, p2 - p0 and p2 - p1.
        Vector3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        if (glm::length(along) < 1e-5f) along = Vectors::forward;
        // Across the line and square to the view, so the strip shows its full width.
        Vector3 side = glm::cross(along, eye - points[i]);
        // The cross product vanishes when the line points straight at the eye, and again when it
        // is also vertical. The fallbacks ensure a usable length, because normalising a zero
        // vector would give NaN corners.
        if (glm::length(side) < 1e-5f) side = glm::cross(along, Vectors::up);
        if (glm::length(side) < 1e-5f) side = Vectors::right;
        side = glm::normalize(side) * halfWidths[i];
        left[i] = points[i] - side;
        right[i] = points[i] + side;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Repeated points would only add a triangle pair without length, for example when a
        // trail's newest sample lies where the object is now.
        if (glm::length(points[i + 1] - points[i]) < 1e-5f) continue;
        const FxVertex a{left[i], colors[i]}, b{right[i], colors[i]}, c{right[i + 1], colors[i + 1]},
            d{left[i + 1], colors[i + 1]};
        fx_.insert(fx_.end(), {a, b, c, a, c, d});
    }
}

void SceneDraw::DrawLines(const Vector3& eye) {
    std::vector<Vector3> points;
    std::vector<float> halfWidths;
    std::vector<Vector4> colors;
    for (const LineRenderer* line : Object::FindObjectsOfType<LineRenderer>()) {
        if (!line->isVisible() || line->positionCount() < 2) continue;
        const int n = line->positionCount();
        points.clear();
        halfWidths.clear();
        colors.clear();
        for (int i = 0; i < n; ++i) {
            const Vector3 p = line->GetPosition(i);
            // After this step the points are in world space whichever way the line stores them, as
            // Strip and FlushFx expect.
            points.push_back(line->useWorldSpace ? p : line->transform()->TransformPoint(p));
        }
        // Width and colour run from start to end along the line's length.
        float total = 0.f;
        for (int i = 1; i < n; ++i) total += glm::length(points[static_cast<std::size_t>(i)] - points[static_cast<std::size_t>(i - 1)]);
        float run = 0.f;
        for (int i = 0; i < n; ++i) {
            if (i > 0) run += glm::length(points[static_cast<std::size_t>(i)] - points[static_cast<std::size_t>(i - 1)]);
            // Progress is measured by distance, not by point index. Points at 0, 1 and 4 along a
            // straight line give fractions 0, 0.25 and 1. A line whose points coincide has no
            // length and takes the start look throughout.
            const float f = total > 0.f ? run / total : 0.f;
            halfWidths.push_back(0.5f * glm::mix(line->startWidth, line->endWidth, f));
            colors.push_back(glm::mix(line->startColor, line->endColor, f));
        }
        Strip(points, halfWidths, colors, eye);
    }
}

void SceneDraw::DrawTrails(const Vector3& eye) {
    std::vector<Vector3> points;
    std::vector<float> halfWidths;
    std::vector<Vector4> colors;
    const float now = Time::time();
    for (const TrailRenderer* trail : Object::FindObjectsOfType<TrailRenderer>()) {
        if (!trail->isVisible() || trail->points().empty()) continue;
        points.clear();
        halfWidths.clear();
        colors.clear();
        // Newest at the object, fading to the end's look as a point ages.
        auto add = [&](const Vector3& p, float age) {
            // A sample of age 0.5 on a trail with time 2 is a quarter of the way to the end look.
            // Without a positive time every point takes the end look.
            const float f = trail->time > 0.f ? std::clamp(age / trail->time, 0.f, 1.f) : 1.f;
            points.push_back(p);
            halfWidths.push_back(0.5f * glm::mix(trail->startWidth, trail->endWidth, f));
            colors.push_back(glm::mix(trail->startColor, trail->endColor, f));
        };
        // The object's current position goes in first, so a single stored sample already makes the
        // two points Strip needs. Samples are then read from the back of the list.
        add(trail->transform()->position(), 0.f);
        for (auto it = trail->points().rbegin(); it != trail->points().rend(); ++it) add(it->position, now - it->at);
        Strip(points, halfWidths, colors, eye);
    }
}

namespace {
// Walks from the object's own transform up through its parents, so anything below a hosted object
// counts as hosted as well.
bool HostedIn(const GameObject* o, const std::unordered_set<const GameObject*>& hosts) {
    if (hosts.empty()) return false;
    for (const Transform* t = o->transform(); t != nullptr; t = t->parent())
        if (hosts.contains(t->gameObject())) return true;
    return false;
}
} // namespace

void SceneDraw::DrawParticles(const Quaternion& eyeRotation, const std::unordered_set<const GameObject*>& uiHosted) {
    // The quads are spanned by the camera's own right and up axes, so they lie parallel to the
    // view plane wherever the particle is.
    const Vector3 right = eyeRotation * Vectors::right, up = eyeRotation * Vectors::up;
    std::vector<ParticleSystem::Particle> live;
    for (const ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>()) {
        if (ps->particleCount() == 0 || !ps->isActiveAndEnabled() || HostedIn(ps->gameObject(), uiHosted)) continue;
        // The list is first made large enough for the reported count, then cut to the number
        // GetParticles says it delivered, so no stale entries of the previous system are drawn.
        live.resize(static_cast<std::size_t>(ps->particleCount()));
        live.resize(static_cast<std::size_t>(ps->GetParticles(live)));
        const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
        const Transform* t = ps->transform();
        for (const ParticleSystem::Particle& p : live) {
            // Only the position passes through the transform. startSize is used as a world length,
            // so scaling the object spreads local particles apart without enlarging them.
            const Vector3 at = world ? p.position : t->TransformPoint(p.position);
            Vector4 color = ps->main.startColor;
            color.a *= ParticleFade(p.remainingLifetime, p.startLifetime);
            const float h = 0.5f * p.startSize;
            const FxVertex a{at - right * h - up * h, color}, b{at + right * h - up * h, color},
                c{at + right * h + up * h, color}, d{at - right * h + up * h, color};
            fx_.insert(fx_.end(), {a, b, c, a, c, d});
        }
    }
}

// Leaves the list empty for the next frame. clear keeps the vector's capacity, so steady scenes
// need few new allocations.
void SceneDraw::FlushFx(const Matrix4x4& viewProjection) {
    if (fx_.empty() || fxProgram_ == 0) return;
    glUseProgram(fxProgram_);
    glUniformMatrix4fv(uFxMvp_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(fxVao_);
    glBindBuffer(GL_ARRAY_BUFFER, fxVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fx_.size() * sizeof(FxVertex)), fx_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(fx_.size()));
    glBindVertexArray(0);
    fx_.clear();
}

} // namespace frontend
