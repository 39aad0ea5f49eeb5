#include "platform/engine/World.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>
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

// The distance from a point on the segment to a box is convex along the segment.
float SegmentBoxDist2(const Collider::Shape& box, const Vector3& a, const Vector3& b) {
    float lo = 0.f, hi = 1.f;
    auto f = [&](float t) { return PointBoxDist2(box, a + (b - a) * t); };
    for (int i = 0; i < 60 && hi - lo > 1e-6f; ++i) {
        const float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
        if (f(m1) <= f(m2)) hi = m2;
        else lo = m1;
    }
    return std::min({f(0.f), f(1.f), f((lo + hi) * 0.5f)});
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

const Transform* BodyOf(const Collider* c) {
    for (const GameObject* g = c->gameObject(); g != nullptr;) {
        if (g->GetComponent<Rigidbody>() != nullptr || g->GetComponent<CharacterController>() != nullptr) return g->transform();
        const Transform* p = g->transform()->parent();
        g = p != nullptr ? p->gameObject() : nullptr;
    }
    return nullptr;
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

std::pair<ObjectId, ObjectId> PairKey(ObjectId a, ObjectId b) { return {std::min(a, b), std::max(a, b)}; }

} // namespace

// --- Bounds and shapes -----------------------------------------------------------------------------

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

bool Collider::Overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    if (a.kind == K::Box) return SegmentBoxDist2(a, b.a, b.b) <= b.radius * b.radius;
    if (b.kind == K::Box) return SegmentBoxDist2(b, a.a, a.b) <= a.radius * a.radius;
    const float r = a.radius + b.radius;
    return SegmentSegmentDist2(a.a, a.b, b.a, b.b) <= r * r;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const { return BoundsOf(WorldShape()); }

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Shape s = WorldShape();
    if (s.kind == Shape::Kind::Box) return ClosestInBox(s, point);
    const Vector3 onAxis = ClosestOnSegment(s.a, s.b, point);
    const Vector3 d = point - onAxis;
    const float len = glm::length(d);
    return len <= s.radius ? point : onAxis + d * (s.radius / len);
}

void Collider::EngineAwake() { World::Get().colliders_.push_back(this); }

void Collider::EngineDestroy() {
    auto& list = World::Get().colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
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

void Rigidbody::EngineAwake() { World::Get().bodies_.push_back(this); }

void Rigidbody::EngineDestroy() {
    auto& list = World::Get().bodies_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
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
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
        auto* mb = dynamic_cast<MonoBehaviour*>(g->components_[i].get());
        if (mb == nullptr || !mb->awake_ || mb->destroying_) continue;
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
    std::vector<ObjectId> hearers{self->gameObject()->GetInstanceID()};
    if (const Rigidbody* rb = self->attachedRigidbody(); rb != nullptr && rb->gameObject() != self->gameObject())
        hearers.push_back(rb->gameObject()->GetInstanceID());
    static const char* const names[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    for (ObjectId gid : hearers) {
        auto* g = dynamic_cast<GameObject*>(Find(gid));
        if (g == nullptr || !g->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* mb = dynamic_cast<MonoBehaviour*>(g->components_[i].get());
            if (mb == nullptr || !mb->awake_ || mb->destroying_) continue;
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
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first.first == id || it->first.second == id) {
                others.push_back(it->first.first == id ? it->first.second : it->first.first);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        for (ObjectId o : others) {
            auto* other = dynamic_cast<Collider*>(Find(o));
            if (other == nullptr || !Alive(id) || other->destroying_) continue;
            if (solid) DeliverCollision(other, c, kExit);
            else DeliverTrigger(other, c, kExit);
        }
    }
}

void World::MoveBodies(std::set<std::pair<ObjectId, ObjectId>>& resting) {
    const float dt = fixedDeltaTime_;
    // The solid colliders of each moving body, and the boxes bodies can rest on: static ones and
    // those of kinematic bodies.
    std::unordered_map<const Rigidbody*, std::vector<Collider*>> own;
    struct Floor { Collider* c; Collider::Shape shape; int layer; };
    std::vector<Floor> floors;
    for (Collider* c : colliders_) {
        if (c->isTrigger || !c->enabled() || c->destroying_ || !c->gameObject()->activeInHierarchy_) continue;
        const Rigidbody* rb = c->attachedRigidbody();
        if (rb != nullptr && !rb->isKinematic) own[rb].push_back(c);
        else if (dynamic_cast<BoxCollider*>(c) != nullptr) floors.push_back({c, c->WorldShape(), c->gameObject()->layer()});
    }

    std::vector<float> before;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        if (rb->isKinematic || !rb->gameObject()->activeInHierarchy() || rb->destroying_) continue;
        const RigidbodyConstraints c = rb->constraints;
        const bool frozenY = Frozen(c, RigidbodyConstraints::FreezePositionY);
        if (rb->useGravity && !frozenY) rb->velocity += Physics::gravity() * dt;
        Vector3 v = rb->velocity;
        if (Frozen(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.f;
        if (frozenY) v.y = 0.f;
        if (Frozen(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.f;

        auto found = own.find(rb);
        const std::vector<Collider*>* mine = found != own.end() ? &found->second : nullptr;
        before.clear();
        if (mine != nullptr)
            for (Collider* col : *mine) before.push_back(BoundsOf(col->WorldShape()).min().y);
        Transform* t = rb->transform();
        if (v != Vector3(0.f)) t->SetPosition(t->position() + v * dt);
        if (mine == nullptr || frozenY) continue;

        // Each collider that went down through a box's top (or sits on it) is held up by the
        // highest such top under its centre; the body rises by the most any of them needs.
        bool landed = false;
        float lift = 0.f;
        for (std::size_t k = 0; k < mine->size(); ++k) {
            Collider* col = (*mine)[k];
            const Collider::Shape shape = col->WorldShape();
            const float bottom = BoundsOf(shape).min().y;
            const int layer = col->gameObject()->layer();
            for (const Floor& f : floors) {
                float top = 0.f;
                if (!LayersCollide(ignoreLayers_, layer, f.layer) || !TopAlong(f.shape, shape.center.x, shape.center.z, top)) continue;
                if (top > before[k] + kRestSkin || top < bottom - kRestSkin) continue;
                lift = landed ? std::max(lift, top - bottom) : top - bottom;
                landed = true;
            }
        }
        if (!landed) continue;
        if (lift > 0.f) t->SetPosition(t->position() + Vector3(0.f, lift, 0.f));
        if (rb->velocity.y < 0.f) rb->velocity.y = 0.f;
        for (Collider* col : *mine) {
            const Collider::Shape shape = col->WorldShape();
            const float bottom = BoundsOf(shape).min().y;
            const int layer = col->gameObject()->layer();
            for (const Floor& f : floors) {
                float top = 0.f;
                if (!LayersCollide(ignoreLayers_, layer, f.layer) || !TopAlong(f.shape, shape.center.x, shape.center.z, top)) continue;
                if (std::abs(top - bottom) <= kRestSkin) resting.insert(PairKey(col->GetInstanceID(), f.c->GetInstanceID()));
            }
        }
    }
}

void World::PhysicsStep() {
    std::set<std::pair<ObjectId, ObjectId>> resting;
    MoveBodies(resting);

    struct Entry {
        Collider* c;
        ObjectId id;
        Collider::Shape shape;
        Bounds bounds;
        const Transform* body;
        bool moving; // attached to a body that is not kinematic
        int layer;
    };
    std::vector<Entry> live;
    live.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        if (!c->enabled() || c->destroying_ || !c->gameObject()->activeInHierarchy_) continue;
        const Rigidbody* rb = c->attachedRigidbody();
        Entry e{c, c->GetInstanceID(), c->WorldShape(), {}, BodyOf(c), rb != nullptr && !rb->isKinematic,
                c->gameObject()->layer()};
        e.bounds = BoundsOf(e.shape);
        live.push_back(e);
    }
    std::map<std::pair<ObjectId, ObjectId>, bool> next, nextContacts;
    for (std::size_t i = 0; i < live.size(); ++i) {
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Entry& a = live[i];
            const Entry& b = live[j];
            const bool solid = !a.c->isTrigger && !b.c->isTrigger;
            if (solid ? !a.moving && !b.moving : a.body == nullptr && b.body == nullptr) continue;
            if (a.c->gameObject() == b.c->gameObject() || (a.body != nullptr && a.body == b.body)) continue;
            if (!LayersCollide(ignoreLayers_, a.layer, b.layer)) continue;
            const auto key = PairKey(a.id, b.id);
            const bool touching = (solid && resting.count(key) != 0) ||
                                  (a.bounds.Intersects(b.bounds) && Collider::Overlap(a.shape, b.shape));
            if (!touching) continue;
            (solid ? nextContacts : next)[key] = true;
        }
    }
    std::map<std::pair<ObjectId, ObjectId>, bool> previous, previousContacts;
    previous.swap(pairs_);
    pairs_ = next;
    previousContacts.swap(contacts_);
    contacts_ = nextContacts;

    auto deliver = [this](ObjectId x, ObjectId y, int kind, bool solid) {
        auto* a = dynamic_cast<Collider*>(Find(x));
        auto* b = dynamic_cast<Collider*>(Find(y));
        if (a == nullptr || b == nullptr) return;
        if (solid) DeliverCollision(a, b, kind);
        else DeliverTrigger(a, b, kind);
        a = dynamic_cast<Collider*>(Find(x));
        b = dynamic_cast<Collider*>(Find(y));
        if (a == nullptr || b == nullptr) return;
        if (solid) DeliverCollision(b, a, kind);
        else DeliverTrigger(b, a, kind);
    };
    for (const bool solid : {false, true}) {
        const auto& now = solid ? nextContacts : next;
        const auto& was = solid ? previousContacts : previous;
        const auto& current = solid ? contacts_ : pairs_;
        for (const auto& [key, unused] : now) {
            if (current.count(key) == 0) continue; // ended meanwhile
            deliver(key.first, key.second, was.count(key) != 0 ? kStay : kEnter, solid);
        }
        for (const auto& [key, unused] : was)
            if (now.count(key) == 0) deliver(key.first, key.second, kExit, solid);
    }
}
