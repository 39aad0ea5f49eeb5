/*
 * Listens for payment steps from Awake to OnDestroy and launches a pooled prop for those with its
 * own effect id. Play enters the prop in _flights and starts Fly, which runs the movement, scale
 * and tumble tweens side by side and then calls Return. Disabling or destroying the component
 * returns the listed props early through the same Return, so a prop is handed back by whichever
 * path comes first.
 */
#include "core/components/PropsSyringe.h"

#include "economy/events/MsgType.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/pool/GameObjectPool.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HATCH_REGISTER_COMPONENT(PropsSyringe);

using namespace Tweening;

PropsSyringe::~PropsSyringe() = default;

void PropsSyringe::Awake() {
    GameLogic::MsgType::GAME_IDLE_PROP_POINT += Action<Transform*, int>::Bind(this, &PropsSyringe::Play);
}

void PropsSyringe::OnDestroy() {
    GameLogic::MsgType::GAME_IDLE_PROP_POINT -= Action<Transform*, int>::Bind(this, &PropsSyringe::Play);
    ReturnAll();
}

void PropsSyringe::OnDisable() {
    ReturnAll();
}

void PropsSyringe::Update() {
    // Counts only while the component is updated, and starts at zero, so the first prop also has
    // to wait one interval.
    _timer += Time::deltaTime();
}

void PropsSyringe::Play(Transform* target, int effectId) {
    if (effectId != _effectId || !Object::IsAlive(target) || !gameObject()->activeInHierarchy() ||
        _timer < _interval)
        return;
    // Reset before the creator is tried, so a failed spawn uses up the interval as well.
    _timer = 0.f;
    BaseCreator* creator = _creator.get();
    if (creator == nullptr) return;
    GameObject* prop = nullptr;
    if (!creator->TrySpawn(prop, nullptr, nullptr) || prop == nullptr) return;

    Transform* t = prop->transform();
    t->SetPosition(transform()->position());
    if (_rotationParam.value) t->SetRotation(RandomRotation());

    // A pooled prop can be handed out again, so a flight is known by its number, not by its
    // object: a late Return for flight 3 cannot end flight 4 of the same prop.
    const std::uint64_t id = _nextFlight++;
    _flights.push_back(Flight{id, Ref<GameObject>(prop), Ref<BaseCreator>(creator)});
    StartCoroutine(Fly(id, Ref<GameObject>(prop), target->position()));
}

Coroutine PropsSyringe::Fly(std::uint64_t id, Ref<GameObject> prop, Vector3 targetPosition) {
    Transform* t = prop->transform();
    const float d = _duration;
    const float h = std::clamp(_positionParam.duration, 0.f, 1.f);
    const float g = std::clamp(_scaleParam.duration, 0.f, 1.f);

    Tween tumble =
        DORotateQuaternion(t, RandomRotation(), _rotationParam.duration * d).SetEase(_rotationParam.ease);

    const Vector3 u = RandomOnUnitSphere();
    const float r = RandomRange(_positionParam.value.x, _positionParam.value.y);
    const Vector3 here = transform()->position();
    // Only x and z of the random direction are used and the prop keeps its height, so the radius
    // is an upper bound: with r = 2 and u = (0.6, 0.8, 0) the hop ends 1.2 away.
    const Vector3 hop(here.x + u.x * r, t->position().y, here.z + u.z * r);
    // With _duration 1 and a hop share of 0.3 the hop takes 0.3 s and the flight 0.7 s. The
    // clamped share keeps both parts from going negative.
    Sequence path = Tweens::NewSequence()
                        .Append(DOMove(t, hop, h * d).SetEase(_positionParam.ease))
                        .Append(DOMove(t, targetPosition, (1.f - h) * d).SetEase(_positionParam.ease))
                        .SetTarget(*t);

    Sequence size = Tweens::NewSequence()
                        .Append(DOScale(t, _scaleParam.value, g * d).SetEase(_scaleParam.ease))
                        .Append(DOScale(t, Vector3(0.f), (1.f - g) * d).SetEase(_scaleParam.ease))
                        .SetTarget(*t);

    // The tweens run at the same time, so waiting for them in turn lasts as long as the longest;
    // the tumble may outlast the path, as its multiple is not clamped.
    co_await WaitForCompletion(path);
    co_await WaitForCompletion(size);
    co_await WaitForCompletion(tumble);
    Return(id);
}

void PropsSyringe::Return(std::uint64_t id) {
    const auto it =
        std::find_if(_flights.begin(), _flights.end(), [id](const Flight& f) { return f.id == id; });
    if (it == _flights.end()) return;
    const Flight flight = *it;
    // Removed before the prop is handed back, so a repeated or nested Return with this id finds
    // nothing and the prop is not despawned twice.
    _flights.erase(it);

    GameObject* prop = flight.prop.get();
    if (prop == nullptr) return;
    // Every tween of the flight is tagged with the prop, so none moves it once it is back.
    Tweens::Kill(*prop->transform());
    if (BaseCreator* creator = flight.creator.get()) {
        creator->Despawn(prop);
    } else if (GameObjectPool* pool = GameObjectPool::FindPoolByInstance(prop)) {
        pool->Despawn(prop);
    } else {
        Object::Destroy(prop);
    }
}

void PropsSyringe::ReturnAll() {
    // Return erases the entry even when its prop has gone, so each pass shortens the list and the
    // loop ends.
    while (!_flights.empty())
        Return(_flights.front().id);
}

// Shoemake's method: uniform over all rotations.
// The draws come from the engine's shared random source.
Quaternion PropsSyringe::RandomRotation() { return Random::rotationUniform(); }

Vector3 PropsSyringe::RandomOnUnitSphere() { return Random::onUnitSphere(); }

float PropsSyringe::RandomRange(float min, float max) { return Random::Range(min, max); }
