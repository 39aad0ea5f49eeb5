#include "platform/frontend/SceneDraw.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace frontend {

namespace {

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

// The light falls from above, a little from the front left.
const Vector3 kLightDirection = glm::normalize(Vector3(0.35f, -1.f, 0.5f));

Camera* ViewCamera() {
    if (Camera* c = Camera::main()) return c;
    const auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.front();
}

} // namespace

bool SceneDraw::Init() {
    program_ = MakeProgram(kVertex, kFragment, "scene");
    if (program_ == 0) return false;
    uMvp_ = glGetUniformLocation(program_, "uMvp");
    uModel_ = glGetUniformLocation(program_, "uModel");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uLight_ = glGetUniformLocation(program_, "uLight");
    uTextured_ = glGetUniformLocation(program_, "uTextured");
    for (int s = 0; s < 5; ++s) {
        const std::vector<MeshVertex> vertices = MakeMesh(static_cast<Shape>(s));
        Mesh& m = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glBindVertexArray(m.vao);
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
    return true;
}

void SceneDraw::Release() {
    for (Mesh& m : meshes_) {
        if (m.vbo != 0) glDeleteBuffers(1, &m.vbo);
        if (m.vao != 0) glDeleteVertexArrays(1, &m.vao);
        m = {};
    }
    if (program_ != 0) glDeleteProgram(program_);
    program_ = 0;
    textures_.Clear();
}

void SceneDraw::Draw(int viewportWidth, int viewportHeight) {
    const Camera* camera = ViewCamera();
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
        const Matrix4x4 model = r->transform()->localToWorldMatrix() * glm::translate(Matrix4x4(1.f), r->center) *
                                glm::scale(Matrix4x4(1.f), r->size);
        const Matrix4x4 mvp = viewProjection * model;
        glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4fv(uColor_, 1, glm::value_ptr(r->color));
        const Texture* texture = nullptr;
        if (!r->texture.empty() && r->texture.find("..") == std::string::npos && r->texture.front() != '/')
            texture = textures_.Get(Resources::root() / r->texture);
        glUniform1i(uTextured_, texture != nullptr ? 1 : 0);
        if (texture != nullptr) glBindTexture(GL_TEXTURE_2D, texture->id);
        const Mesh& m = meshes_[static_cast<std::size_t>(ShapeNamed(r->mesh))];
        glBindVertexArray(m.vao);
        glDrawArrays(GL_TRIANGLES, 0, m.count);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

} // namespace frontend
