/*
 * Flies newcomers to their cells, one tween per call, with different bookkeeping for single and
 * batch jumps. A single jumper waits in _lstObjInTween, which counts towards ReservedCount, and
 * enters _lstObjects on landing. Batch objects that fit enter _lstObjects at once, so their cells
 * count as taken while they still fly. Started tweens are kept in _tweens until they complete or
 * are killed, and TakeOutAll and Clear complete them before the base class empties the stack.
 */
#include "core/components/TweenMatrix.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace Utility {

HATCH_REGISTER_COMPONENT(Utility::TweenMatrix);

Tweening::Tween TweenMatrix::StartJump(std::vector<Jumper> jumpers) {
    auto progress = std::make_shared<float>(0.f);
    const float height = _jumpParam.value;
    auto shared = std::make_shared<std::vector<Jumper>>(std::move(jumpers));
    // The setter only stores the progress and OnUpdate moves the objects. Both lambdas outlive
    // this call, so they share the value and the jumper list through shared pointers.
    return Tweening::Tweens::To([] { return 0.f; }, [progress](float f) { *progress = f; }, 1.f, _jumpParam.duration)
        .SetEase(_jumpParam.ease)
        .SetTarget(static_cast<const Object&>(*this))
        .OnUpdate([progress, shared, height] {
            const float f = *progress;
            // Only the straight line uses the clamped value, so an ease that overshoots can't
            // carry an object past its target along it. At f = 0.25 a jumper is a quarter of the
            // way and lifted by about 0.71 * height.
            const float c = std::clamp(f, 0.f, 1.f);
            for (const Jumper& j : *shared) {
                GameObject* obj = j.obj.get();
                if (obj == nullptr) continue;
                Transform* t = obj->transform();
                t->SetLocalPosition(j.start + (j.target - j.start) * c +
                                    Vector3(0.f, std::sin(f * std::numbers::pi_v<float>) * height, 0.f));
                // Turns from the rotation of the moment, not from a stored start, so the turn
                // compounds over the updates; f = 1 gives identity.
                t->SetLocalRotation(Quaternions::Slerp(t->localRotation(), Quaternions::identity(), f));
            }
        });
}

void TweenMatrix::RemoveTween(const Tweening::Tween& tween) {
    const auto it = std::find(_tweens.begin(), _tweens.end(), tween);
    if (it != _tweens.end()) _tweens.erase(it);
}

void TweenMatrix::AddObject(GameObject* obj, bool playTween, ObjectCallback onFull) {
    if (playTween) AddObject(obj, std::move(onFull));
    else VisualMatrix::AddObject(obj, std::move(onFull));
}

void TweenMatrix::AddObjects(const std::vector<GameObject*>& objs, bool isPlayTween, ObjectCallback onFull) {
    if (isPlayTween) AddObjects(objs, std::move(onFull));
    else
        for (GameObject* obj : objs) VisualMatrix::AddObject(obj, onFull);
}

void TweenMatrix::AddObject(GameObject* obj, ObjectCallback onFull) {
    if (obj == nullptr) {
        Debug::LogError("TweenMatrix.AddObject: obj is null");
        return;
    }
    // Parenting comes first because the start must be read in the stack's local space, the space
    // IndexToPosition answers in.
    Adopt(obj);
    const Vector3 start = obj->transform()->localPosition();
    // Objects still in flight hold the cells ahead of them.
    const int cell = ReservedCount();
    // With 4 cells, 2 stacked and 1 in flight, this object gets cell 3. The next one gets index 4
    // and no cell: it flies to the last cell, where IndexToPosition limits it, and is handed over
    // on landing.
    const bool hasCell = cell < MaxCount();
    const Vector3 target = IndexToPosition(cell);
    const Ref<GameObject> ref(obj);
    _lstObjInTween.push_back(ref);
    // The completion callback must name its own tween to remove it, but the tween exists only once
    // StartJump returns; the shared handle is filled in between.
    auto handle = std::make_shared<Tweening::Tween>();
    *handle = StartJump({Jumper{ref, start, target}});
    handle->OnComplete([this, handle, ref, hasCell, onFull = std::move(onFull)] {
        RemoveTween(*handle);
        // Done before the check for a destroyed object, so that one gives up its held cell too.
        const auto it = std::find_if(_lstObjInTween.begin(), _lstObjInTween.end(),
                                     [&](const Ref<GameObject>& r) { return r.id() == ref.id(); });
        if (it != _lstObjInTween.end()) _lstObjInTween.erase(it);
        GameObject* landed = ref.get();
        if (landed == nullptr) return;  // destroyed on the way
        // Only an object that found a free cell when it set off joins, whatever the landing order.
        if (!hasCell || CurCount() >= MaxCount()) HandOver(landed, onFull);
        else _lstObjects.push_back(ref);
    });
    _tweens.push_back(*handle);
}

void TweenMatrix::AddObjects(const std::vector<GameObject*>& objs, ObjectCallback onFull) {
    std::vector<Jumper> jumpers;
    jumpers.reserve(objs.size());
    const int first = ReservedCount();
    for (std::size_t i = 0; i < objs.size(); ++i) {
        GameObject* obj = objs[i];
        if (obj == nullptr) {
            // An empty entry keeps jumpers and objs on the same indices, which the surplus loop
            // below relies on; the update skips it.
            jumpers.push_back(Jumper{});
            continue;
        }
        const Vector3 target = IndexToPosition(first + static_cast<int>(i));
        obj->transform()->SetParent(transform(), true);
        jumpers.push_back(Jumper{Ref<GameObject>(obj), obj->transform()->localPosition(), target});
    }
    std::size_t accepted = 0;
    // ReservedCount grows with each object stored here, so the loop stops at a full stack. With 3
    // of 4 cells taken and 3 objects, the first joins and the other two become surplus.
    for (; accepted < objs.size() && ReservedCount() < MaxCount(); ++accepted)
        if (objs[accepted] != nullptr) _lstObjects.emplace_back(objs[accepted]);
    std::vector<Ref<GameObject>> surplus;
    for (std::size_t i = accepted; i < jumpers.size(); ++i) surplus.push_back(jumpers[i].obj);

    auto handle = std::make_shared<Tweening::Tween>();
    *handle = StartJump(std::move(jumpers));
    handle->OnComplete([this, handle, surplus = std::move(surplus), onFull = std::move(onFull)] {
        RemoveTween(*handle);
        for (auto it = surplus.rbegin(); it != surplus.rend(); ++it) HandOver(it->get(), onFull);
    });
    _tweens.push_back(*handle);
}

void TweenMatrix::KillAllTweens(bool complete) {
    // Works on a copy because a completing tween calls RemoveTween, which erases from _tweens.
    const std::vector<Tweening::Tween> running = _tweens;
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        Tweening::Tween tween = *it;
        tween.Kill(complete);
    }
    _tweens.clear();
}

std::vector<GameObject*> TweenMatrix::TakeOutAll() {
    // Landing first moves single jumpers that hold a cell into _lstObjects, so the base call
    // returns them with the rest.
    KillAllTweens(true);
    std::vector<GameObject*> out = VisualMatrix::TakeOutAll();
    for (const auto& ref : _lstObjInTween)
        if (GameObject* obj = ref.get()) out.push_back(obj);
    // Handed over: they no longer hold cells.
    _lstObjInTween.clear();
    return out;
}

void TweenMatrix::Clear(ObjectCallback onClear) {
    KillAllTweens(true);
    VisualMatrix::Clear(std::move(onClear));
}

// Jumps stop without landing, so teardown runs no onFull and hands over no surplus.
void TweenMatrix::OnDestroy() { KillAllTweens(false); }

} // namespace Utility
