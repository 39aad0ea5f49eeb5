#include "platform/engine/World.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

HATCH_REGISTER_COMPONENT(BoxCollider);
HATCH_REGISTER_COMPONENT(SphereCollider);
HATCH_REGISTER_COMPONENT(CapsuleCollider);
HATCH_REGISTER_COMPONENT(CharacterController);
HATCH_REGISTER_COMPONENT(Rigidbody);

namespace {

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

Vector3 AxisOf(int direction) {
    return direction == 0 ? Vector3(1.f, 0.f, 0.f) : direction == 2 ? Vector3(0.f, 0.f, 1.f) : Vector3(0.f, 1.f, 0.f);
}

Collider::Shape CapsuleShape(const Collider& c, const Vector3& center, float radius, float height, int direction) {
    const Transform* t = c.transform();
    const Vector3 s = t->lossyScale();
    const float axisScale = std::abs(direction == 0 ? s.x : direction == 2 ? s.z : s.y);
    const float radiusScale = direction == 0 ? MaxAbs(s.y, s.z) : direction == 2 ? MaxAbs(s.x, s.y) : MaxAbs(s.x, s.z);
    Collider::Shape shape;
    shape.kind = Collider::Shape::Kind::Capsule;
    shape.center = t->TransformPoint(center);
    shape.rotation = t->rotation();
    shape.radius = std::abs(radius) * radiusScale;
    const float half = std::max(0.f, std::abs(height) * axisScale * 0.5f - shape.radius);
    const Vector3 axis = shape.rotation * AxisOf(direction);
    shape.a = shape.center - axis * half;
    shape.b = shape.center + axis * half;
    return shape;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 1e-12f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentDist2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    constexpr float eps = 1e-12f;
    if (a <= eps && e <= eps) return glm::dot(r, r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    const Vector3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

Vector3 ClosestInBox(const Collider::Shape& box, const Vector3& p) {
    const Vector3 local = glm::conjugate(box.rotation) * (p - box.center);
    const Vector3 clamped = glm::clamp(local, -box.halfSize, box.halfSize);
    return box.center + box.rotation * clamped;
}

float PointBoxDist2(const Collider::Shape& box, const Vector3& p) {
    const Vector3 d = ClosestInBox(box, p) - p;
    return glm::dot(d, d);
}

// The squared distance from a point of the segment to the box, in the box's frame, is a sum of one
// clamped quadratic per axis: a single quadratic between the points where the segment crosses a
// face plane. The least of each piece's minimum is the exact distance.
float SegmentBoxDist2(const Collider::Shape& box, const Vector3& a, const Vector3& b) {
    if (a == b) return PointBoxDist2(box, a);
    const glm::quat inv = glm::conjugate(box.rotation);
    const Vector3 o = inv * (a - box.center);
    const Vector3 d = inv * (b - a);
    const Vector3& h = box.halfSize;
    auto at = [&](float t) {
        float sum = 0.f;
        for (int i = 0; i < 3; ++i) {
            const float out = std::abs(o[i] + d[i] * t) - h[i];
            if (out > 0.f) sum += out * out;
        }
        return sum;
    };
    // 0, 1 and where the segment crosses each of the six face planes, in order.
    std::array<float, 8> cuts{};
    std::size_t n = 0;
    cuts[n++] = 0.f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) continue;
        for (const float face : {-h[i], h[i]}) {
            const float t = (face - o[i]) / d[i];
            if (!(t > 0.f && t < 1.f)) continue;
            std::size_t k = n++;
            for (; k > 1 && cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
            cuts[k] = t;
        }
    }
    cuts[n++] = 1.f;
    float best = std::min(at(0.f), at(1.f));
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float lo = cuts[k], hi = cuts[k + 1];
        if (hi <= lo) continue;
        const float mid = (lo + hi) * 0.5f;
        // On this piece each axis is inside its slab or beyond one face: sum of (e + d t)^2.
        float A = 0.f, B = 0.f;
        for (int i = 0; i < 3; ++i) {
            const float v = o[i] + d[i] * mid;
            if (v > h[i]) {
                A += d[i] * d[i];
                B += (o[i] - h[i]) * d[i];
            } else if (v < -h[i]) {
                A += d[i] * d[i];
                B += (o[i] + h[i]) * d[i];
            }
        }
        best = std::min(best, at(A > 0.f ? std::clamp(-B / A, lo, hi) : mid));
    }
    return best;
}

bool BoxBox(const Collider::Shape& A, const Collider::Shape& B) {
    const glm::mat3 ra = glm::mat3_cast(A.rotation), rb = glm::mat3_cast(B.rotation);
    glm::mat3 R, AbsR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(ra[i], rb[j]);
            AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
        }
    const Vector3 tw = B.center - A.center;
    const Vector3 t(glm::dot(tw, ra[0]), glm::dot(tw, ra[1]), glm::dot(tw, ra[2]));
    const Vector3& ea = A.halfSize;
    const Vector3& eb = B.halfSize;
    for (int i = 0; i < 3; ++i) {
        const float r = ea[i] + eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > r) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float r = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j] + eb[j];
        const float d = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::abs(d) > r) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float r = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j] + eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            const float d = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::abs(d) > r) return false;
        }
    }
    return true;
}

Bounds BoundsOf(const Collider::Shape& s) {
    Bounds b;
    if (s.kind == Collider::Shape::Kind::Box) {
        const glm::mat3 r = glm::mat3_cast(s.rotation);
        Vector3 e(0.f);
        for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * s.halfSize[i];
        b.center = s.center;
        b.extents = e;
    } else {
        const Vector3 lo = glm::min(s.a, s.b) - Vector3(s.radius);
        const Vector3 hi = glm::max(s.a, s.b) + Vector3(s.radius);
        b.center = (lo + hi) * 0.5f;
        b.extents = (hi - lo) * 0.5f;
    }
    return b;
}

enum TriggerKind { kEnter = 0, kStay = 1, kExit = 2 };

// How close a body's bottom must be to a box's top to rest on it (float slack of the moves).
constexpr float kRestSkin = 1e-4f;

// The highest point of a box on the vertical line through (x, z), if the line meets the box.
bool TopAlong(const Collider::Shape& box, float x, float z, float& top) {
    const glm::quat inv = glm::conjugate(box.rotation);
    const Vector3 o = inv * (Vector3(x, 0.f, z) - box.center);
    const Vector3 d = inv * Vector3(0.f, 1.f, 0.f);
    float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-7f) {
            if (std::abs(o[i]) > box.halfSize[i]) return false;
            continue;
        }
        float t1 = (-box.halfSize[i] - o[i]) / d[i], t2 = (box.halfSize[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
    }
    if (lo > hi) return false;
    top = hi;
    return true;
}

bool Frozen(RigidbodyConstraints c, RigidbodyConstraints axis) {
    return (static_cast<int>(c) & static_cast<int>(axis)) != 0;
}

bool LayersCollide(const std::array<std::uint32_t, 32>& ignore, int a, int b) {
    return (ignore[static_cast<std::size_t>(a)] >> b & 1u) == 0;
}

World::PairKey KeyOf(ObjectId a, ObjectId b) { return {std::min(a, b), std::max(a, b)}; }

bool Has(const std::vector<World::PairKey>& sorted, const World::PairKey& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

// Whether a component of g has the callback: one without it is never called.
bool Hears(const GameObject* g, std::uint32_t callback) {
    if (g == nullptr || !g->activeInHierarchy()) return false;
    for (int i = 0; i < g->componentCount(); ++i)
        if ((g->GetComponentAt(i)->traits() & callback) != 0) return true;
    return false;
}

// The callbacks the components of g have, none when it is inactive: Hears for all of them at once.
std::uint32_t HearsMask(const GameObject* g) {
    if (g == nullptr || !g->activeInHierarchy()) return 0;
    std::uint32_t mask = 0;
    for (int i = 0; i < g->componentCount(); ++i) mask |= g->GetComponentAt(i)->traits();
    return mask;
}

// Whether anyone would hear this side's trigger or contact report.
bool SideHears(const Collider* c, bool solid, std::uint32_t callback) {
    if (Hears(c->gameObject(), callback)) return true;
    if (!solid) return false;
    const Rigidbody* rb = c->attachedRigidbody();
    return rb != nullptr && rb->gameObject() != c->gameObject() && Hears(rb->gameObject(), callback);
}

// How many items ahead the walks over bodies and colliders ask for their memory: the objects lie
// scattered, and a step is mostly waiting for them.
constexpr std::size_t kAhead = 8;

// Slack on the sweep's axis: the exact bounds test decides, the sweep only never misses a pair.
constexpr float kSweepSlack = 1e-3f;

// Two colliders whose extents across y or z, widened by the slack, miss each other cannot touch.
World::SweepBox SweepBoxOf(const Bounds& b) {
    return {b.center.y - b.extents.y, b.center.y + b.extents.y, b.center.z - b.extents.z, b.center.z + b.extents.z};
}
bool Across(const World::SweepBox& a, const World::SweepBox& b) {
    return a.y0 <= b.y1 + kSweepSlack && b.y0 <= a.y1 + kSweepSlack && a.z0 <= b.z1 + kSweepSlack &&
           b.z0 <= a.z1 + kSweepSlack;
}

// The floors' extents across x and z, beside World::floors_: a vertical line outside them (by more
// than the slack) cannot meet the box, so TopAlong need not be asked.
struct FloorSpan {
    float x0, x1, z0, z1;
    bool Holds(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
};
std::vector<FloorSpan>& FloorSpans() {
    static std::vector<FloorSpan> spans;
    return spans;
}

} // namespace

// --- Bounds and shapes -----------------------------------------------------------------------------

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Collider::Overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    if (a.kind == K::Box) return SegmentBoxDist2(a, b.a, b.b) <= b.radius * b.radius;
    if (b.kind == K::Box) return SegmentBoxDist2(b, a.a, a.b) <= a.radius * a.radius;
    const float r = a.radius + b.radius;
    return SegmentSegmentDist2(a.a, a.b, b.a, b.b) <= r * r;
}

void Collider::FindBody() const {
    body_ = nullptr;
    bodyTransform_ = nullptr;
    for (const GameObject* g = gameObject(); g != nullptr;) {
        Rigidbody* rb = g->GetComponent<Rigidbody>();
        if (bodyTransform_ == nullptr && (rb != nullptr || g->GetComponent<CharacterController>() != nullptr))
            bodyTransform_ = g->transform();
        if (rb != nullptr) {
            body_ = rb;
            break;
        }
        const Transform* p = g->transform()->parent();
        g = p != nullptr ? p->gameObject() : nullptr;
    }
    bodyKnown_ = true;
}

#ifndef NDEBUG
// Bit for bit, for the debug builds' check that a shape moved by its root's position alone is the
// one WorldShape gives.
static bool SameShape(const Collider::Shape& x, const Collider::Shape& y) {
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    return x.kind == y.kind && same(x.center, y.center) && same(x.rotation, y.rotation) && same(x.a, y.a) &&
           same(x.b, y.b) && same(x.halfSize, y.halfSize) && same(x.radius, y.radius);
}
#endif

const Collider::KeptShape& Collider::Kept() const {
    const std::uint64_t epoch = transform()->worldEpoch();
    const ShapeKey key = KeyOfShape();
    // Bit for bit: a field set to -0 or a NaN makes a new shape, as a fresh WorldShape would.
    const bool sameKey = std::memcmp(key.data(), kept_.key.data(), sizeof(key)) == 0;
    if (epoch == kept_.epoch && sameKey) return kept_;
    const Transform* t = transform();
    // A root's world point is its position plus the turned offset (TransformPoint's own sum), so
    // the centre worked out so is the one WorldShape gives, bit for bit.
    if (sameKey && kept_.onRoot && t->parent_ == nullptr && kept_.turns == t->turns_) {
        kept_.shape.center = t->localPosition_ + kept_.offset;
        if (kept_.shape.kind == Shape::Kind::Sphere) kept_.shape.a = kept_.shape.b = kept_.shape.center;
        assert(SameShape(kept_.shape, WorldShape()));
    } else {
        kept_.shape = WorldShape();
        kept_.key = key;
        // Capsules place their ends by the transform, so they are worked out whole every time.
        kept_.onRoot = t->parent_ == nullptr && kept_.shape.kind != Shape::Kind::Capsule;
        if (kept_.onRoot) {
            const Vector3 local(key[0], key[1], key[2]); // every shape's key starts with its centre
            kept_.offset = t->localRotation_ * (t->localScale_ * local);
            kept_.turns = t->turns_;
        }
    }
    kept_.bounds = BoundsOf(kept_.shape);
    kept_.epoch = epoch;
    return kept_;
}

Bounds Collider::bounds() const { return Kept().bounds; }

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Shape& s = Kept().shape;
    if (s.kind == Shape::Kind::Box) return ClosestInBox(s, point);
    const Vector3 onAxis = ClosestOnSegment(s.a, s.b, point);
    const Vector3 d = point - onAxis;
    const float len = glm::length(d);
    return len <= s.radius ? point : onAxis + d * (s.radius / len);
}

// One freed without its callbacks (a quiet free) leaves no dangling entry.
Collider::~Collider() { World::Get().RemoveLiveCollider(this); }
Rigidbody::~Rigidbody() { World::Get().RemoveBody(this); }

void Collider::EngineAwake() {}
void Collider::EngineEnable() { World::Get().AddLiveCollider(this); }
void Collider::EngineDisable() { World::Get().RemoveLiveCollider(this); }
void Collider::EngineDestroy() { World::Get().RemoveLiveCollider(this); }

void World::AddLiveCollider(Collider* c) {
    if (c->liveSlot_ < liveColliders_.size() && liveColliders_[c->liveSlot_] == c) return;
    c->liveSlot_ = liveColliders_.size();
    liveColliders_.push_back(c);
}

void World::RemoveLiveCollider(Collider* c) {
    const std::size_t slot = c->liveSlot_;
    if (slot >= liveColliders_.size() || liveColliders_[slot] != c) return;
    liveColliders_[slot] = liveColliders_.back();
    liveColliders_[slot]->liveSlot_ = slot;
    liveColliders_.pop_back();
    c->liveSlot_ = static_cast<std::size_t>(-1);
}

void World::ForgetBodies(GameObject* g) {
    ++Get().changes_;
    for (const auto& c : g->components_)
        if ((c->traits_ & engine_detail::kCollider) != 0) static_cast<Collider*>(c.get())->bodyKnown_ = false;
    for (Transform* child : g->transform_->children_) ForgetBodies(child->gameObject());
}

Collider::Shape BoxCollider::WorldShape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = transform()->TransformPoint(center);
    s.rotation = transform()->rotation();
    s.halfSize = glm::abs(size * transform()->lossyScale()) * 0.5f;
    return s;
}

Collider::Shape SphereCollider::WorldShape() const {
    const Vector3 sc = transform()->lossyScale();
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.center = transform()->TransformPoint(center);
    s.rotation = transform()->rotation();
    s.radius = std::abs(radius) * std::max({std::abs(sc.x), std::abs(sc.y), std::abs(sc.z)});
    s.a = s.b = s.center;
    return s;
}

Collider::Shape CapsuleCollider::WorldShape() const { return CapsuleShape(*this, center, radius, height, direction); }

Collider::Shape CharacterController::WorldShape() const { return CapsuleShape(*this, center, radius, height, 1); }

CollisionFlags CharacterController::Move(const Vector3& motion) {
    transform()->SetPosition(transform()->position() + motion);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.f ? motion / dt : Vector3(0.f);
    return CollisionFlags::Below;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const Vector3 flat(speed.x, 0.f, speed.z);
    Move(flat * Time::deltaTime());
    velocity_ = flat;
    return true;
}

void Rigidbody::EngineAwake() { wakeOrder_ = ++World::Get().bodyWakes_; }
void Rigidbody::EngineEnable() {
    enabled_ = true;
    if (!Parked()) World::Get().AddBody(this);
}
void Rigidbody::EngineDisable() {
    enabled_ = false;
    World::Get().RemoveBody(this);
}
void Rigidbody::EngineDestroy() {
    enabled_ = false;
    World::Get().RemoveBody(this);
}

bool Rigidbody::Parked() const {
    constexpr int kAll = static_cast<int>(RigidbodyConstraints::FreezePosition);
    return isKinematic || (static_cast<int>(constraints.value()) & kAll) == kAll;
}

void Rigidbody::SwitchChanged() {
    if (!enabled_) return;
    if (Parked()) World::Get().RemoveBody(this);
    else World::Get().AddBody(this);
}

// Bodies move in the order they woke: one may carry another.
void World::AddBody(Rigidbody* rb) {
    if (rb->slot_ < bodies_.size() && bodies_[rb->slot_] == rb) return;
    rb->slot_ = bodies_.size();
    bodies_.push_back(rb);
    ++bodiesVersion_;
    bodiesUnsorted_ = true;
}

void World::RemoveBody(Rigidbody* rb) {
    const std::size_t slot = rb->slot_;
    if (slot >= bodies_.size() || bodies_[slot] != rb) return;
    bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(slot));
    ++bodiesVersion_;
    for (std::size_t i = slot; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
    rb->slot_ = static_cast<std::size_t>(-1);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("Layers must be in the range 0..31");
        return;
    }
    auto& m = World::Get().ignoreLayers_;
    const auto b1 = 1u << layer2, b2 = 1u << layer1;
    if (ignore) {
        m[static_cast<std::size_t>(layer1)] |= b1;
        m[static_cast<std::size_t>(layer2)] |= b2;
    } else {
        m[static_cast<std::size_t>(layer1)] &= ~b1;
        m[static_cast<std::size_t>(layer2)] &= ~b2;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return (World::Get().ignoreLayers_[static_cast<std::size_t>(layer1)] >> layer2 & 1u) != 0;
}

GameObject* Collision::gameObject() const {
    if (rigidbody != nullptr) return rigidbody->gameObject();
    return collider != nullptr ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* g = gameObject();
    return g != nullptr ? g->transform() : nullptr;
}

// --- The physics step -------------------------------------------------------------------------------

void World::DeliverTrigger(Collider* self, Collider* other, int kind) {
    GameObject* g = self->gameObject();
    if (!g->activeInHierarchy_) return;
    const ObjectId gid = g->GetInstanceID(), oid = other->GetInstanceID();
    static const char* const names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const std::uint32_t wanted = engine_detail::kMonoBehaviour | (engine_detail::kTriggerEnter << kind);
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if ((c->traits_ & wanted) != wanted) continue;
        auto* mb = static_cast<MonoBehaviour*>(c);
        if (!mb->awake_ || mb->destroying_) continue;
        Call(mb, names[kind], [&] {
            if (kind == kEnter) mb->OnTriggerEnter(other);
            else if (kind == kStay) mb->OnTriggerStay(other);
            else mb->OnTriggerExit(other);
        });
        if (!Alive(gid) || !Alive(oid)) return;
    }
}

void World::DeliverCollision(Collider* self, Collider* other, int kind) {
    const ObjectId sid = self->GetInstanceID(), oid = other->GetInstanceID();
    // The collider's own object hears it, and so does its body's object when that is another one.
    std::array<ObjectId, 2> hearers{self->gameObject()->GetInstanceID(), 0};
    if (const Rigidbody* rb = self->attachedRigidbody(); rb != nullptr && rb->gameObject() != self->gameObject())
        hearers[1] = rb->gameObject()->GetInstanceID();
    static const char* const names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const std::uint32_t wanted = engine_detail::kMonoBehaviour | (engine_detail::kCollisionEnter << kind);
    for (ObjectId gid : hearers) {
        if (gid == 0) continue;
        auto* g = static_cast<GameObject*>(Find(gid));
        if (g == nullptr || !g->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if ((c->traits_ & wanted) != wanted) continue;
            auto* mb = static_cast<MonoBehaviour*>(c);
            if (!mb->awake_ || mb->destroying_) continue;
            // Read afresh: a callback may have removed the other side's body.
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            Call(mb, names[kind], [&] {
                if (kind == kEnter) mb->OnCollisionEnter(collision);
                else if (kind == kStay) mb->OnCollisionStay(collision);
                else mb->OnCollisionExit(collision);
            });
            if (!Alive(gid) || !Alive(sid) || !Alive(oid)) return;
        }
    }
}

void World::EndPairsOf(Collider* c) {
    const ObjectId id = c->GetInstanceID();
    for (const bool solid : {false, true}) {
        auto& pairs = solid ? contacts_ : pairs_;
        std::vector<ObjectId> others;
        const auto ended = std::remove_if(pairs.begin(), pairs.end(), [&](const PairKey& key) {
            if (key.first != id && key.second != id) return false;
            others.push_back(key.first == id ? key.second : key.first);
            return true;
        });
        pairs.erase(ended, pairs.end());
        for (ObjectId o : others) {
            // Ids are never reused: a live id in a pair is still that collider.
            auto* other = static_cast<Collider*>(Find(o));
            if (other == nullptr || !Alive(id) || other->destroying_) continue;
            if (solid) DeliverCollision(other, c, kExit);
            else DeliverTrigger(other, c, kExit);
        }
    }
}

void World::GroupOwn() {
    ownStart_.assign(bodies_.size() + 1, 0);
    for (const auto& e : own_) {
        const std::size_t slot = e.first->slot_;
        if (slot < bodies_.size() && bodies_[slot] == e.first) ++ownStart_[slot + 1];
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) ownStart_[i + 1] += ownStart_[i];
    ownByBody_.resize(ownStart_.back());
    ownFill_.assign(ownStart_.begin(), ownStart_.end() - 1);
    for (const auto& e : own_) {
        const std::size_t slot = e.first->slot_;
        if (slot < bodies_.size() && bodies_[slot] == e.first) ownByBody_[ownFill_[slot]++] = e.second;
    }
    groupedOwn_ = own_;
    groupedVersion_ = bodiesVersion_;
}

void World::MoveBodies() {
    const float dt = fixedDeltaTime_;
    resting_.clear();
    // The solid colliders of each moving body, and the boxes bodies can rest on: static ones and
    // those of kinematic bodies.
    own_.clear();
    floors_.clear();
    auto& spans = FloorSpans();
    spans.clear();
    for (const PhysicsEntry& e : live_) {
        if (e.trigger) continue;
        Collider* c = e.c;
        if (e.moving) {
            own_.emplace_back(e.rb, c);
        } else if (c->type_ == &TypeOf<BoxCollider>()) {
            const Collider::KeptShape& kept = c->Kept();
            floors_.push_back({c, kept.shape, e.layer});
            const Bounds& b = kept.bounds;
            spans.push_back({b.center.x - b.extents.x - kSweepSlack, b.center.x + b.extents.x + kSweepSlack,
                             b.center.z - b.extents.z - kSweepSlack, b.center.z + b.extents.z + kSweepSlack});
        }
    }
    if (bodiesUnsorted_) {
        std::sort(bodies_.begin(), bodies_.end(),
                  [](const Rigidbody* x, const Rigidbody* y) { return x->wakeOrder_ < y->wakeOrder_; });
        for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
        bodiesUnsorted_ = false;
        ++bodiesVersion_;
    }
    // Each body's colliders side by side, in the order of the live list: a counting sort by slot,
    // kept while the same colliders move with the same bodies.
    // A body not among the active ones never moves, so its colliders are left out.
    if (groupedVersion_ != bodiesVersion_ || own_ != groupedOwn_) GroupOwn();

    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        if (i + kAhead < bodies_.size()) {
            __builtin_prefetch(&bodies_[i + kAhead]->constraints);
            __builtin_prefetch(&bodies_[i + kAhead]->velocity);
        }
        // The list holds only bodies of active objects not being destroyed.
        assert(rb->gameObject()->activeInHierarchy_ && !rb->destroying_ && !rb->Parked());
        const RigidbodyConstraints c = rb->constraints;
        const bool frozenY = Frozen(c, RigidbodyConstraints::FreezePositionY);
        if (rb->useGravity && !frozenY) rb->velocity += Physics::gravity() * dt;
        Vector3 v = rb->velocity;
        if (Frozen(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.f;
        if (frozenY) v.y = 0.f;
        if (Frozen(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.f;

        Collider* const* first = ownByBody_.data() + ownStart_[i];
        Collider* const* last = ownByBody_.data() + ownStart_[i + 1];
        const std::size_t mine = static_cast<std::size_t>(last - first);
        // Bottoms before the move, only for a body that may land.
        const bool mayLand = mine != 0 && !frozenY;
        before_.clear();
        if (mayLand)
            for (auto it = first; it != last; ++it) before_.push_back((*it)->Kept().bounds.min().y);
        // A body that stays put needs no look at its transform.
        if (v != Vector3(0.f)) {
            Transform* t = rb->transform();
            t->SetPosition(t->position() + v * dt);
        }
        if (!mayLand) continue;
        Transform* t = rb->transform();

        // Each collider that went down through a box's top (or sits on it) is held up by the
        // highest such top under its centre; the body rises by the most any of them needs.
        bool landed = false;
        float lift = 0.f;
        for (std::size_t k = 0; k < mine; ++k) {
            Collider* col = first[k];
            const Collider::KeptShape& kept = col->Kept();
            const Collider::Shape& shape = kept.shape;
            const float bottom = kept.bounds.min().y;
            const int layer = col->gameObject()->layer();
            for (std::size_t n = 0; n < floors_.size(); ++n) {
                const PhysicsFloor& f = floors_[n];
                float top = 0.f;
                if (!spans[n].Holds(shape.center.x, shape.center.z) || !LayersCollide(ignoreLayers_, layer, f.layer) ||
                    !TopAlong(f.shape, shape.center.x, shape.center.z, top))
                    continue;
                if (top > before_[k] + kRestSkin || top < bottom - kRestSkin) continue;
                lift = landed ? std::max(lift, top - bottom) : top - bottom;
                landed = true;
            }
        }
        if (!landed) continue;
        if (lift > 0.f) t->SetPosition(t->position() + Vector3(0.f, lift, 0.f));
        if (rb->velocity.y < 0.f) rb->velocity.y = 0.f;
        for (auto it = first; it != last; ++it) {
            Collider* col = *it;
            const Collider::KeptShape& kept = col->Kept();
            const Collider::Shape& shape = kept.shape;
            const float bottom = kept.bounds.min().y;
            const int layer = col->gameObject()->layer();
            for (std::size_t n = 0; n < floors_.size(); ++n) {
                const PhysicsFloor& f = floors_[n];
                float top = 0.f;
                if (!spans[n].Holds(shape.center.x, shape.center.z) || !LayersCollide(ignoreLayers_, layer, f.layer) ||
                    !TopAlong(f.shape, shape.center.x, shape.center.z, top))
                    continue;
                if (std::abs(top - bottom) <= kRestSkin)
                    resting_.push_back({KeyOf(col->GetInstanceID(), f.c->GetInstanceID()), col, f.c});
            }
        }
    }
    std::sort(resting_.begin(), resting_.end(), [](const Resting& x, const Resting& y) { return x.key < y.key; });
    resting_.erase(std::unique(resting_.begin(), resting_.end(),
                               [](const Resting& x, const Resting& y) { return x.key == y.key; }),
                   resting_.end());
}

// The entries by least x (ties by index). Bodies move little between steps, so last step's order
// is nearly sorted: an insertion sort from it, or a full sort when too much changed. Both give
// the one order of (x, index).
void World::SortSweep() {
    const std::size_t n = live_.size();
    auto leastX = [this](std::size_t i) { return live_[i].bounds.center.x - live_[i].bounds.extents.x; };
    sweep_.resize(n);
    bool full = sweepOrder_.size() != n;
    if (!full) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = sweepOrder_[k];
            sweep_[k] = {leastX(i), i};
            if (std::isnan(sweep_[k].first)) full = true; // no order with a NaN: sort as ever
        }
    }
    std::size_t budget = 8 * n + 64;
    for (std::size_t k = 1; k < n && !full; ++k) {
        const auto item = sweep_[k];
        std::size_t j = k;
        for (; j > 0 && item < sweep_[j - 1]; --j) {
            sweep_[j] = sweep_[j - 1];
            if (--budget == 0) {
                full = true;
                break;
            }
        }
        sweep_[j] = item;
    }
    if (full) {
        for (std::size_t k = 0; k < n; ++k) sweep_[k] = {leastX(k), k};
        std::sort(sweep_.begin(), sweep_.end());
    }
    sweepOrder_.resize(n);
    for (std::size_t k = 0; k < n; ++k) sweepOrder_[k] = sweep_[k].second;
}

void World::PhysicsStep() {
    // One look at each collider serves the whole step: moving the bodies changes only shapes.
    const std::size_t count = liveColliders_.size();
    live_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Collider* c = liveColliders_[i];
        if (i + 2 * kAhead < count) {
            const Collider* next = liveColliders_[i + 2 * kAhead];
            __builtin_prefetch(&next->gameObject_);
            __builtin_prefetch(&next->isTrigger);
            __builtin_prefetch(&next->body_);
        }
        if (i + kAhead < count) {
            const Collider* next = liveColliders_[i + kAhead];
            __builtin_prefetch(&next->gameObject_->layer_);
            if (next->bodyKnown_ && next->body_ != nullptr) __builtin_prefetch(&next->body_->isKinematic);
        }
        // The live list holds only enabled colliders of active objects not being destroyed.
        assert(c->enabled() && !c->destroying_ && c->gameObject()->activeInHierarchy_);
        Rigidbody* rb = c->attachedRigidbody();
        // Written in place: a whole entry built aside and copied in costs more than the fields.
        PhysicsEntry& e = live_[i];
        e.c = c;
        e.id = c->GetInstanceID();
        e.shape = nullptr;
        e.body = c->bodyTransform();
        e.moving = rb != nullptr && !rb->isKinematic;
        e.layer = c->gameObject_->layer_;
        e.object = c->gameObject_;
        e.trigger = c->isTrigger;
        e.restsOnBox = e.holdsBody = false;
        e.rb = rb;
        c->entry_ = i;
    }
    MoveBodies();
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (i + kAhead < live_.size()) {
            const Collider* next = live_[i + kAhead].c;
            __builtin_prefetch(&next->transform_->worldEpoch_);
            __builtin_prefetch(&next->kept_.epoch);
        }
        PhysicsEntry& e = live_[i];
        const Collider::KeptShape& kept = e.c->Kept();
        e.shape = &kept.shape;
        e.bounds = kept.bounds;
    }
    for (const Resting& r : resting_) {
        live_[r.body->entry_].restsOnBox = true;
        live_[r.floor->entry_].holdsBody = true;
    }
    // Candidates by a sweep along x; each is then judged as before.
    SortSweep();
    pairHits_.clear();
    contactHits_.clear();
    auto resting = [this](const PairKey& key) {
        const auto it = std::lower_bound(resting_.begin(), resting_.end(), key,
                                         [](const Resting& r, const PairKey& k) { return r.key < k; });
        return it != resting_.end() && it->key == key;
    };
    auto judge = [&](const PhysicsEntry& a, const PhysicsEntry& b) {
        const bool solid = !a.trigger && !b.trigger;
        if (solid ? !a.moving && !b.moving : a.body == nullptr && b.body == nullptr) return;
        if (a.object == b.object || (a.body != nullptr && a.body == b.body)) return;
        if (!LayersCollide(ignoreLayers_, a.layer, b.layer)) return;
        // Only a resting collider and a box something rests on can be a resting pair.
        const bool mayRest = solid && ((a.restsOnBox && b.holdsBody) || (a.holdsBody && b.restsOnBox));
        const bool near = a.bounds.Intersects(b.bounds);
        if (!near && !mayRest) return;
        const PairKey key = KeyOf(a.id, b.id);
        const bool touching = (mayRest && resting(key)) || (near && Collider::Overlap(*a.shape, *b.shape));
        if (!touching) return;
        const auto ea = static_cast<std::uint32_t>(&a - live_.data()), eb = static_cast<std::uint32_t>(&b - live_.data());
        (solid ? contactHits_ : pairHits_).push_back({key, a.id < b.id ? ea : eb, a.id < b.id ? eb : ea});
    };
    auto reach = [](const PhysicsEntry& e) { return e.bounds.center.x + e.bounds.extents.x + kSweepSlack; };
    // Across y and z the sweep looks with the same slack, on the boxes laid out in its order, so
    // most pairs it brings up (a box along x with all it spans but does not touch) go unjudged.
    sweepBoxes_.resize(sweep_.size());
    for (std::size_t k = 0; k < sweep_.size(); ++k) sweepBoxes_[k] = SweepBoxOf(live_[sweep_[k].second].bounds);
    // Two colliders without a body never pair (judge's first test): one without a body looks only
    // at those with one (the places in the sweep of those, in order), which the big static boxes
    // spanning the floor make worth it.
    sweepBodies_.clear();
    for (std::size_t k = 0; k < sweep_.size(); ++k)
        if (live_[sweep_[k].second].body != nullptr) sweepBodies_.push_back(k);
    std::size_t nextBody = 0; // the first place in sweepBodies_ after i
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        while (nextBody < sweepBodies_.size() && sweepBodies_[nextBody] <= i) ++nextBody;
        const PhysicsEntry& a = live_[sweep_[i].second];
        const SweepBox& box = sweepBoxes_[i];
        const float to = reach(a);
        if (a.body != nullptr) {
            for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].first <= to; ++j)
                if (Across(box, sweepBoxes_[j])) judge(a, live_[sweep_[j].second]);
        } else {
            for (std::size_t m = nextBody; m < sweepBodies_.size() && sweep_[sweepBodies_[m]].first <= to; ++m)
                if (Across(box, sweepBoxes_[sweepBodies_[m]])) judge(a, live_[sweep_[sweepBodies_[m]].second]);
        }
    }
    // A resting pair touches even where the sweep did not bring it up.
    for (const Resting& r : resting_) {
        const PhysicsEntry& a = live_[r.body->entry_];
        const PhysicsEntry& b = live_[r.floor->entry_];
        const float aMin = a.bounds.center.x - a.bounds.extents.x, bMin = b.bounds.center.x - b.bounds.extents.x;
        const bool swept = (aMin <= bMin ? bMin <= reach(a) : aMin <= reach(b)) &&
                           Across(SweepBoxOf(a.bounds), SweepBoxOf(b.bounds));
        if (!swept) judge(a, b);
    }
    const auto byKey = [](const PairHit& x, const PairHit& y) { return x.key < y.key; };
    std::sort(pairHits_.begin(), pairHits_.end(), byKey);
    std::sort(contactHits_.begin(), contactHits_.end(), byKey);
    contactHits_.erase(std::unique(contactHits_.begin(), contactHits_.end(),
                                   [](const PairHit& x, const PairHit& y) { return x.key == y.key; }),
                       contactHits_.end());
    nextPairs_.clear();
    nextContacts_.clear();
    for (const PairHit& h : pairHits_) nextPairs_.push_back(h.key);
    for (const PairHit& h : contactHits_) nextContacts_.push_back(h.key);

    previousPairs_.swap(pairs_);
    pairs_ = nextPairs_;
    previousContacts_.swap(contacts_);
    contacts_ = nextContacts_;

    // While nothing was added, destroyed, woken, put to sleep or re-parented since the pairs were
    // found, their colliders are the entries' and who hears them is known from the entries.
    const std::uint64_t seen = changes_;
    auto hears = [seen](const PhysicsEntry& e, bool solid, std::uint32_t callback) {
        Collider* c = e.c;
        if (c->hearsAt_ != seen) {
            c->hears_ = HearsMask(e.object);
            c->bodyHears_ = e.rb != nullptr && e.rb->gameObject() != e.object ? HearsMask(e.rb->gameObject()) : 0;
            c->hearsAt_ = seen;
        }
        return (c->hears_ & callback) != 0 || (solid && (c->bodyHears_ & callback) != 0);
    };
    auto deliver = [&](ObjectId x, ObjectId y, const PairHit* hit, int kind, bool solid) {
        // Ids are never reused: a live id in a pair is still that collider.
        const bool known = hit != nullptr && changes_ == seen;
        auto* a = known ? live_[hit->a].c : static_cast<Collider*>(Find(x));
        auto* b = known ? live_[hit->b].c : static_cast<Collider*>(Find(y));
        if (a == nullptr || b == nullptr) return;
        const std::uint32_t callback =
            (solid ? engine_detail::kCollisionEnter : engine_detail::kTriggerEnter) << kind;
        // A report that no component has a callback for is no report (stays mostly).
        const bool toA = known ? hears(live_[hit->a], solid, callback) : SideHears(a, solid, callback);
        const bool toB = known ? hears(live_[hit->b], solid, callback) : SideHears(b, solid, callback);
        if (!toA && !toB) return;
        if (toA) {
            if (solid) DeliverCollision(a, b, kind);
            else DeliverTrigger(a, b, kind);
            a = static_cast<Collider*>(Find(x));
            b = static_cast<Collider*>(Find(y));
            if (a == nullptr || b == nullptr || !SideHears(b, solid, callback)) return;
        }
        if (solid) DeliverCollision(b, a, kind);
        else DeliverTrigger(b, a, kind);
    };
    for (const bool solid : {false, true}) {
        const auto& now = solid ? contactHits_ : pairHits_;
        const auto& was = solid ? previousContacts_ : previousPairs_;
        const auto& current = solid ? contacts_ : pairs_;
        // Both lists are in order: one walk along each finds what was there before.
        std::size_t w = 0;
        for (const PairHit& hit : now) {
            if (changes_ != seen && !Has(current, hit.key)) continue; // ended meanwhile
            while (w < was.size() && was[w] < hit.key) ++w;
            const bool stays = w < was.size() && was[w] == hit.key;
            deliver(hit.key.first, hit.key.second, &hit, stays ? kStay : kEnter, solid);
        }
        std::size_t n = 0;
        for (const PairKey& key : was) {
            while (n < now.size() && now[n].key < key) ++n;
            if (n == now.size() || now[n].key != key) deliver(key.first, key.second, nullptr, kExit, solid);
        }
    }
}
