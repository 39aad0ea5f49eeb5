/*
 * Draws the UI and floating scene texts as textured, tinted quads in viewport pixels, with y
 * running down. Draw sets up the GL state and goes from back to front: scene texts, UI roots
 * placed in the world, then the windows. DrawObject walks each tree and maps corners through
 * toScreen_, which has to be set for the current root before the walk starts. Quad gathers
 * vertices into a batch that Flush sends whenever the texture or the clip changes, so painting
 * order is kept.
 */
#include "platform/frontend/UiDraw.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextMesh.h"
#include "platform/engine/Transform.h"
#include "platform/lang/Json.h"
#include "platform/lang/Log.h"
#include "platform/ui/GObject.h"
#include "platform/ui/List.h"
#include "platform/ui/UIConfig.h"
#include "platform/frontend/SceneDraw.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Turns pixels with the origin at the top left into clip space. On an 800 by 600 screen, (0, 0)
// becomes (-1, 1) and (400, 300) becomes (0, 0).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vGrey;
void main() {
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vGrey = aGrey;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vGrey;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    // A greyed object's pictures lose their colour, not only its tint.
    if (vGrey > 0.5) c.rgb = vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11)));
    fragColor = c;
}
)";

const Vector4 kButton{0.22f, 0.56f, 0.93f, 0.92f};
const Vector4 kBarBack{0.1f, 0.1f, 0.12f, 0.7f};
const Vector4 kBarFill{0.35f, 0.82f, 0.3f, 1.f};

// The weights add up to 1, so white stays white and pure red becomes 0.3. They match the shader's,
// which greys the product of tint and picture once more.
Vector4 Grey(const Vector4& c) {
    const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

// A path under the assets that stays there; empty when it would leave.
std::filesystem::path AssetFile(const std::string& relative) {
    // The check is on the text alone: a name such as a..b.png is refused too, and whether the file
    // exists is not looked at.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) return {};
    return Resources::root() / relative;
}

// The picture an image or loader shows: a package item's file, or a file by path.
std::filesystem::path PictureOf(const std::string& url) {
    if (url.empty()) return {};
    if (url.rfind("ui://", 0) == 0) {
        const UIKit::UIPackage::Item* item = UIKit::UIPackage::GetItemByURL(url);
        // An unknown item, or one that is not an image, gives an empty path, and the callers then
        // draw nothing.
        return item != nullptr && item->type == "image" ? AssetFile(item->file) : std::filesystem::path{};
    }
    std::filesystem::path p = AssetFile(url);
    // A bare path like Icons/coin becomes Icons/coin.png. A dot in the last part counts as an
    // extension, so Icons/v1.5 is left as it is.
    if (!p.empty() && !p.has_extension()) p += ".png";
    return p;
}

} // namespace

bool UiDraw::Init() {
    program_ = MakeProgram(kVertex, kFragment, "UI");
    if (program_ == 0) return false;
    uScreen_ = glGetUniformLocation(program_, "uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, grey)));
    glBindVertexArray(0);
    // Solid fills use this single white pixel: the shader multiplies it by the vertex colour, so
    // one program serves fills, pictures and glyphs.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and with just one level uploaded the texture
    // would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void UiDraw::Release() {
    font_.Release();
    textures_.Clear();
    if (white_ != 0) glDeleteTextures(1, &white_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (program_ != 0) glDeleteProgram(program_);
    white_ = vbo_ = vao_ = program_ = 0;
}

// The font the game registered as the default (or the first it registered) names its file in
// its description; found once, when the first text is drawn.
void UiDraw::EnsureFont() {
    if (fontTried_) return;
    // The language's font when one is registered under its name, else the game's own.
    std::string name = UIKit::UIConfig::defaultFont;
    if (name.empty() || !UIKit::FontManager::HasFont(name)) name = "LilitaOne";
    const auto* asset = dynamic_cast<const TextAsset*>(UIKit::FontManager::GetFont(name));
    if (asset == nullptr) return; // not registered yet: try again next frame
    // From here on the search is over whatever the outcome: a description without a usable file
    // name is reported once, and a later change of the default font has no effect.
    fontTried_ = true;
    // Parsing is told not to throw. Malformed text yields a value that is not an object, which
    // ends up as an empty file name below.
    const Json description = Json::parse(asset->text(), nullptr, false);
    const std::string file = description.is_object() && description.contains("file") && description["file"].is_string()
                                 ? description["file"].get<std::string>()
                                 : std::string();
    const std::filesystem::path path = file.empty() ? std::filesystem::path{} : AssetFile("Fonts/" + file);
    if (path.empty()) {
        Debug::LogError("The UI font \"" + name + "\" names no font file; texts are not drawn");
        return;
    }
    font_.Load(path);
}

void UiDraw::Draw(int viewportWidth, int viewportHeight) {
    if (program_ == 0) return;
    EnsureFont();
    // ApplyClip, Panel and BottomStrip work with this stored size, so the last two rely on an
    // earlier Draw.
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    clips_.clear();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(uScreen_, static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    DrawSceneTexts(viewportWidth, viewportHeight);
    DrawWorldRoots(viewportWidth, viewportHeight);
    const float scale = UIKit::GRoot::inst().contentScaleFactor();
    // Replaces the mapping left by the world roots. Corners are converted when a quad is added, so
    // quads made under different mappings can share one batch.
    toScreen_ = [scale](const Vector2& p) { return p * scale; };
    for (const UIKit::Window* w : UIKit::GRoot::inst().windows()) DrawObject(*w, 1.f);
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Collects the scene objects that graphs in the windows wrap, in the form SceneDraw::Draw takes as
// uiHosted. Visibility is not considered, so an object inside a hidden window is still listed and
// does not turn up in the scene instead.
std::unordered_set<const GameObject*> UiDraw::HostedObjects() {
    std::unordered_set<const GameObject*> hosted;
    std::function<void(const UIKit::GObject&)> walk = [&](const UIKit::GObject& o) {
        if (const auto* graph = dynamic_cast<const UIKit::GGraph*>(&o); graph != nullptr && graph->nativeObject() != nullptr)
            if (const GameObject* g = graph->nativeObject()->wrapTarget()) hosted.insert(g);
        if (const auto* c = dynamic_cast<const UIKit::GComponent*>(&o))
            for (int i = 0; i < c->numChildren(); ++i) walk(*c->GetChildAt(i));
    };
    for (const UIKit::Window* w : UIKit::GRoot::inst().windows()) walk(*w);
    return hosted;
}

void UiDraw::DrawWorldRoots(int viewportWidth, int viewportHeight) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        const auto all = Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    if (camera == nullptr) return;
    // Camera points count the camera's own pixels, which may differ from the viewport: a camera
    // width of 800 in a viewport 1600 wide gives a factor of 2. The floor of 1 avoids dividing by
    // zero.
    const float sx = static_cast<float>(viewportWidth) / static_cast<float>(std::max(1, camera->pixelWidth()));
    const float sy = static_cast<float>(viewportHeight) / static_cast<float>(std::max(1, camera->pixelHeight()));
    const float h = static_cast<float>(viewportHeight);
    for (const UIKit::WorldRoots::Entry& e : UIKit::WorldRoots::All()) {
        if (!e.root->visible) continue;
        // Skipped whole when its origin is behind the camera.
        if (camera->WorldToScreenPoint(e.host->position()).z <= camera->nearClipPlane) continue;
        const Transform* host = e.host;
        // UI y runs down while the host's y runs up, hence -p.y; screen points count from the
        // bottom, hence the subtraction from the height. The lambda holds copies of the camera and
        // host pointers and goes through the camera for each corner, so panels are drawn in
        // perspective.
        toScreen_ = [=](const Vector2& p) {
            const Vector3 s = camera->WorldToScreenPoint(host->TransformPoint(Vector3(p.x, -p.y, 0.f)));
            return Vector2(s.x * sx, h - s.y * sy);
        };
        DrawObject(*e.root, 1.f);
    }
}

// The new clip is cut down to the one on top of the stack, so the top entry alone describes the
// visible area. A parent spanning 0 to 100 and a child spanning 50 to 200 leave 50 to 100.
// Rectangles that do not meet come out inverted, which the callers test for.
void UiDraw::PushClip(Clip c) {
    if (!clips_.empty()) {
        const Clip& o = clips_.back();
        c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1), std::min(c.y1, o.y1)};
    }
    // Quads already batched belong to the old clip and must be sent before the scissor changes;
    // PopClip flushes for the same reason. Each push needs one matching pop.
    Flush();
    clips_.push_back(c);
    ApplyClip();
}

void UiDraw::PopClip() {
    Flush();
    clips_.pop_back();
    ApplyClip();
}

void UiDraw::ApplyClip() {
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const float vw = static_cast<float>(viewportWidth_), vh = static_cast<float>(viewportHeight_);
    const Clip& u = clips_.back();
    // Clamping to the viewport also brings the huge bounds of reversed masks into a range that
    // converts to int.
    const Clip c{std::clamp(u.x0, 0.f, vw), std::clamp(u.y0, 0.f, vh), std::clamp(u.x1, 0.f, vw), std::clamp(u.y1, 0.f, vh)};
    const int x0 = static_cast<int>(std::floor(c.x0)), y0 = static_cast<int>(std::floor(c.y0));
    // Rounding outwards keeps pixels that are partly covered. The max turns an inverted clip into
    // an empty one, as glScissor rejects negative sizes. In a viewport 600 high, a clip from y 100
    // to 250 becomes a scissor starting at row 350 with height 150.
    const int x1 = std::max(x0, static_cast<int>(std::ceil(c.x1))), y1 = std::max(y0, static_cast<int>(std::ceil(c.y1)));
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(x0, viewportHeight_ - y1, x1 - x0, y1 - y0);
}

Vector2 UiDraw::At(const UIKit::GObject& o, const Vector2& local) const { return toScreen_(o.LocalToRoot(local)); }

void UiDraw::DrawHosted(const UIKit::GObject& holder, const GameObject& hosted, float alpha) {
    // The hosted object lives in the UI's plane (root units over kUIPlaneUnit, y up).
    for (const ParticleSystem* ps : hosted.GetComponentsInChildren<ParticleSystem>()) {
        if (ps->particleCount() == 0 || !ps->isActiveAndEnabled()) continue;
        std::vector<ParticleSystem::Particle> live(static_cast<std::size_t>(ps->particleCount()));
        live.resize(static_cast<std::size_t>(ps->GetParticles(live)));
        const bool world = ps->main.simulationSpace == ParticleSystemSimulationSpace::World;
        // Pixels per local unit of the holder, measured by mapping a step of one unit, so the
        // particle size follows the UI's scaling.
        const float scale = glm::length(At(holder, {1.f, 0.f}) - At(holder, {0.f, 0.f}));
        for (const ParticleSystem::Particle& p : live) {
            const Vector3 plane = world ? p.position : ps->transform()->TransformPoint(p.position);
            const Vector2 c = toScreen_(UIKit::RootPointOfUIPlane(plane));
            const float r = 0.5f * p.startSize * UIKit::kUIPlaneUnit * scale;
            Vector4 color = ps->main.startColor;
            // The fade is combined with the alpha inherited through the UI tree. Greying needs no
            // step here, because DrawObject has already set grey_ and the shader applies it.
            color.a *= alpha * ParticleFade(p.remainingLifetime, p.startLifetime);
            Quad({c + Vector2(-r, -r), c + Vector2(r, -r), c + Vector2(r, r), c + Vector2(-r, r)}, color, white_);
        }
    }
}

void UiDraw::DrawObject(const UIKit::GObject& o, float parentAlpha, bool parentGrayed) {
    if (!o.visible) return;
    // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25. An object that is practically
    // transparent is dropped with its whole subtree.
    const float alpha = parentAlpha * o.alpha;
    // A greyed button greys its pictures and title too, or it still looks pressable.
    const bool grayed = parentGrayed || o.grayed;
    if (alpha <= 0.001f) return;
    const float w = o.width(), h = o.height();
    // Top left, top right, bottom right, bottom left: the order Quad expects. Each corner is
    // mapped separately, so a rotated object stays rotated.
    const std::array<Vector2, 4> corners = {At(o, {0, 0}), At(o, {w, 0}), At(o, {w, h}), At(o, {0, h})};
    grey_ = grayed;
    auto tint = [&](Vector4 c) {
        if (grayed) c = Grey(c);
        c.a *= alpha;
        return c;
    };
    // The first matching type wins, so the order of these casts matters for types that derive from
    // one another. Plain containers match none of them and go straight on to their children.
    if (const auto* graph = dynamic_cast<const UIKit::GGraph*>(&o)) {
        const GameObject* hosted = graph->nativeObject() != nullptr ? graph->nativeObject()->wrapTarget() : nullptr;
        if (hosted != nullptr) DrawHosted(o, *hosted, alpha);
        else Quad(corners, tint(graph->color), white_); // no fill (alpha 0) draws nothing
    } else if (const auto* image = dynamic_cast<const UIKit::GImage*>(&o)) {
        const std::filesystem::path file = PictureOf(image->src.empty() ? image->resourceURL : image->src);
        if (const Texture* t = file.empty() ? nullptr : textures_.Get(file)) Quad(corners, tint(image->color), t->id);
    } else if (const auto* loader = dynamic_cast<const UIKit::GLoader*>(&o)) {
        const std::filesystem::path file = PictureOf(loader->url());
        if (const Texture* t = file.empty() ? nullptr : textures_.Get(file)) Quad(corners, tint(loader->color), t->id);
    } else if (const auto* field = dynamic_cast<const UIKit::GTextField*>(&o)) {
        const bool inButton = dynamic_cast<const UIKit::GButton*>(o.parent()) != nullptr;
        Text(o, field->text(), tint(field->color), static_cast<float>(field->fontSize), inButton);
    } else if (const auto* bar = dynamic_cast<const UIKit::GProgressBar*>(&o)) {
        Quad(corners, tint(kBarBack), white_);
        const double span = bar->max() - bar->min();
        // The filled share of the bar: a range of 0 to 200 with value 50 gives 0.25. An empty or
        // inverted range shows no fill instead of dividing by zero.
        const float f = span > 0.0 ? static_cast<float>(std::clamp((bar->value() - bar->min()) / span, 0.0, 1.0)) : 0.f;
        if (f > 0.f) {
            const std::array<Vector2, 4> fill = {At(o, {0, 0}), At(o, {w * f, 0}), At(o, {w * f, h}), At(o, {0, h})};
            Quad(fill, tint(kBarFill), white_);
        }
    } else if (dynamic_cast<const UIKit::GButton*>(&o) != nullptr) {
        Quad(corners, tint(kButton), white_);
    }
    // Stands apart from the chain above, so a title can go on top of a button's fill. When a child
    // named title exists, that child draws the text and this would double it.
    if (const auto* label = dynamic_cast<const UIKit::GLabel*>(&o);
        label != nullptr && label->GetChild("title") == nullptr && !label->title().empty())
        Text(o, label->title(), tint({1, 1, 1, 1}), 36.f, true);
    // The flag belongs to this object's own quads. Children receive grayed as an argument and set
    // the flag for themselves.
    grey_ = false;
    const auto* comp = dynamic_cast<const UIKit::GComponent*>(&o);
    if (comp == nullptr || comp->numChildren() == 0) return;
    const bool clip = comp->clipsChildren();
    if (clip) {
        // A scissor can only be an upright rectangle, so a rotated container clips to the bounding
        // box of its corners.
        Clip c{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vector2& p : corners) c = {std::min(c.x0, p.x), std::min(c.y0, p.y), std::max(c.x1, p.x), std::max(c.y1, p.y)};
        PushClip(c);
        const Clip& now = clips_.back();
        // Nothing of the container can be seen, so the children are skipped; the pop keeps the
        // stack balanced.
        if (now.x1 <= now.x0 || now.y1 <= now.y0) {
            PopClip();
            return;
        }
    }
    // A mask counts only while it is a child of this component. It is never drawn itself; just its
    // bounding box is used.
    const UIKit::GObject* mask = comp->mask != nullptr && comp->GetChildIndex(comp->mask) >= 0 ? comp->mask : nullptr;
    auto drawChildren = [&] {
        for (int i = 0; i < comp->numChildren(); ++i)
            if (comp->GetChildAt(i) != mask) DrawObject(*comp->GetChildAt(i), alpha, grayed);
    };
    if (mask == nullptr) {
        drawChildren();
    } else {
        const float mw = mask->width(), mh = mask->height();
        // Starts inside out, so the first corner replaces all four bounds.
        Clip hole{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Vector2& p : {At(*mask, {0, 0}), At(*mask, {mw, 0}), At(*mask, {mw, mh}), At(*mask, {0, mh})})
            hole = {std::min(hole.x0, p.x), std::min(hole.y0, p.y), std::max(hole.x1, p.x), std::max(hole.y1, p.y)};
        if (!comp->reversedMask) {
            PushClip(hole);
            drawChildren();
            PopClip();
        } else {
            // Everything but the hole: the bands above and below it, and beside it.
            constexpr float kFar = 1e6f;
            // The children are drawn once per band that still has an area after clipping, up to
            // four times. For a hole of x 100 to 200 and y 50 to 80, the bands are above 50, below
            // 80, and between those rows left of 100 and right of 200.
            for (const Clip band : {Clip{-kFar, -kFar, kFar, hole.y0}, Clip{-kFar, hole.y1, kFar, kFar},
                                    Clip{-kFar, hole.y0, hole.x0, hole.y1}, Clip{hole.x1, hole.y0, kFar, hole.y1}}) {
                PushClip(band);
                if (clips_.back().x1 > clips_.back().x0 && clips_.back().y1 > clips_.back().y0) drawChildren();
                PopClip();
            }
        }
    }
    if (clip) PopClip();
}

void UiDraw::DrawSceneTexts(int viewportWidth, int viewportHeight) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        const auto all = Camera::allCameras();
        camera = all.empty() ? nullptr : all.front();
    }
    if (camera == nullptr || !font_.loaded()) return;
    // The camera's screen points count pixels of the game's screen from the bottom left.
    const float sx = static_cast<float>(viewportWidth) / static_cast<float>(std::max(1, camera->pixelWidth()));
    const float sy = static_cast<float>(viewportHeight) / static_cast<float>(std::max(1, camera->pixelHeight()));
    // Letters are 13 pixels high up to a viewport height of 960 and grow in proportion beyond
    // that, so 1920 gives 26. Distance from the camera does not change the size.
    const float size = 13.f * std::max(1.f, static_cast<float>(viewportHeight) / 960.f);
    std::vector<Glyph> glyphs;
    for (const TextMesh* t : Object::FindObjectsOfType<TextMesh>()) {
        if (t->text.empty() || !t->isActiveAndEnabled()) continue;
        const Vector3 p = camera->WorldToScreenPoint(t->transform()->position());
        if (p.z <= camera->nearClipPlane) continue; // behind the camera
        const Vector2 at(p.x * sx, static_cast<float>(viewportHeight) - p.y * sy);
        const float width = font_.Measure(t->text, size);
        const Vector2 origin(at.x - width * 0.5f, at.y - font_.lineHeight(size) * 0.5f);
        // A dark shadow under white letters reads on any floor.
        for (const auto& [offset, colour] : {std::pair{Vector2(1.5f, 1.5f), Vector4(0, 0, 0, 0.7f)},
                                             std::pair{Vector2(0.f), Vector4(1, 1, 1, 1)}}) {
            glyphs.clear();
            font_.Layout(t->text, size, origin + offset, glyphs);
            for (const Glyph& g : glyphs)
                Quad({g.p0, Vector2(g.p1.x, g.p0.y), g.p1, Vector2(g.p0.x, g.p1.y)}, colour, font_.texture(), g.uv0, g.uv1);
        }
    }
}

void UiDraw::Text(const UIKit::GObject& o, const std::string& text, const Vector4& color, float fontSize, bool centred) {
    if (text.empty() || !font_.loaded()) return;
    // The object's scale on screen: root units to pixels times its own and its parents' scale.
    const Vector2 origin = At(o, {0, 0});
    // One local unit along x, measured in pixels on screen. A zero result means the object is
    // scaled away, and the divisions by k below would fail.
    const float k = glm::length(At(o, {1, 0}) - origin);
    if (k <= 0.f) return;
    const float size = fontSize * k;
    // Lines at explicit breaks; each line starts at the left (centred in a button's title),
    // and the block sits in the middle of the object's height.
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The comparison includes the end of the text, so a trailing break yields a last empty line:
    // "a\n" becomes "a" and "". That line counts towards the block height.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const float blockHeight = font_.lineHeight(size) * static_cast<float>(lines.size());
    // An object 100 pixels high with two lines of 30 starts its text at 20. A block taller than
    // the object starts at the top edge and runs over the bottom.
    const float top = std::max(0.f, (o.height() * k - blockHeight) * 0.5f);
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineWidth = font_.Measure(lines[i], size);
        const float left = centred ? std::max(0.f, (o.width() * k - lineWidth) * 0.5f) : 0.f;
        glyphs.clear();
        font_.Layout(lines[i], size, {left, top + font_.lineHeight(size) * static_cast<float>(i)}, glyphs);
        for (const Glyph& g : glyphs) {
            // Glyph corners are in pixels from the object's corner: back to local units first.
            const Vector2 a = g.p0 / k, b = g.p1 / k;
            // Going through At for each corner gives the glyphs the object's rotation and position
            // as well as its scale.
            Quad({At(o, a), At(o, {b.x, a.y}), At(o, b), At(o, {a.x, b.y})}, color, font_.texture(), g.uv0, g.uv1);
        }
    }
}

// Works directly in viewport pixels, without toScreen_, so it does not depend on which root was
// drawn last.
void UiDraw::CentredText(const std::string& text, Vector2 centre, float pixelSize, const Vector4& color) {
    if (text.empty() || !font_.loaded()) return;
    std::vector<Glyph> glyphs;
    const Vector2 origin(centre.x - font_.Measure(text, pixelSize) * 0.5f, centre.y - font_.lineHeight(pixelSize) * 0.5f);
    font_.Layout(text, pixelSize, origin, glyphs);
    for (const Glyph& g : glyphs)
        Quad({g.p0, Vector2(g.p1.x, g.p0.y), g.p1, Vector2(g.p0.x, g.p1.y)}, color, font_.texture(), g.uv0, g.uv1);
}

// Sets up its own state because Draw leaves the vertex array unbound. The screen size uniform is
// not set again: it stays with the program from the last Draw.
void UiDraw::Panel(const Vector4& color, const std::string& title, const std::string& line) {
    if (program_ == 0) return;
    EnsureFont();
    const float w = static_cast<float>(viewportWidth_), h = static_cast<float>(viewportHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    Quad({Vector2(0, 0), Vector2(w, 0), Vector2(w, h), Vector2(0, h)}, color, white_);
    // At a height of 600 the title is 50 pixels high and centred at 270, and the line below is 25
    // high and centred at 340.
    const float size = std::max(24.f, h / 12.f);
    CentredText(title, {w * 0.5f, h * 0.45f}, size, {1, 1, 1, 1});
    CentredText(line, {w * 0.5f, h * 0.45f + size * 1.4f}, size * 0.5f, {1, 1, 1, 0.9f});
    Flush();
    glBindVertexArray(0);
}

void UiDraw::BottomStrip(float heightPixels, const Vector4& color, const std::string& title) {
    if (program_ == 0 || heightPixels <= 0.f) return;
    EnsureFont();
    const float w = static_cast<float>(viewportWidth_), h = static_cast<float>(viewportHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    Quad({Vector2(0, h - heightPixels), Vector2(w, h - heightPixels), Vector2(w, h), Vector2(0, h)}, color, white_);
    // The title takes half the strip's height: a strip of 80 pixels gets 40 pixel letters centred
    // 40 above the bottom edge.
    CentredText(title, {w * 0.5f, h - heightPixels * 0.5f}, heightPixels * 0.5f, {1, 1, 1, 1});
    Flush();
    glBindVertexArray(0);
}

void UiDraw::Quad(const std::array<Vector2, 4>& c, const Vector4& color, GLuint texture, Vector2 uv0, Vector2 uv1) {
    // Returning before the texture check means an invisible quad does not break up the batch.
    if (color.a <= 0.001f) return;
    // A batch holds a single texture, so the waiting quads go out under their own before the new
    // one is noted.
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    auto v = [&](const Vector2& p, float u, float vv) { return Vertex{p.x, p.y, u, vv, color.r, color.g, color.b, color.a, grey_ ? 1.f : 0.f}; };
    const Vertex tl = v(c[0], uv0.x, uv0.y), tr = v(c[1], uv1.x, uv0.y), br = v(c[2], uv1.x, uv1.y), bl = v(c[3], uv0.x, uv1.y);
    batch_.insert(batch_.end(), {tl, tr, br, tl, br, bl});
}

// Binds just the texture and the buffer; the program and vertex array must already be bound by the
// caller. That is why Draw, Panel and BottomStrip flush before they unbind vao_.
void UiDraw::Flush() {
    if (batch_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
}

} // namespace frontend
