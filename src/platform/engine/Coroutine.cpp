/*
 * Runs coroutines in step with the frame: each started routine gets a record that owns its
 * coroutine frame, names its host by id and remembers where it last suspended. StartRoutine and
 * StartNested register a record and run it to its first wait through Resume, and TickRoutines
 * resumes the ones whose wait is over. Resume and Finish call each other, because a routine that
 * ends wakes those awaiting it at once. Finished records stay in routines_ and routineById_ until
 * the end of a tick or ClearRoutines, so raw record pointers survive a pass.
 */
#include "platform/engine/World.h"

#include "platform/lang/Log.h"

#include <algorithm>

namespace {
// The host is looked up by id on every check, since it may have been destroyed while the routine
// waited; a destroyed host then counts as inactive.
bool HostActive(World& w, ObjectId host) {
    auto* mb = dynamic_cast<MonoBehaviour*>(w.Find(host));
    return mb != nullptr && mb->gameObject() != nullptr && mb->gameObject()->activeInHierarchy();
}

std::string HostName(World& w, ObjectId host) {
    Object* o = w.Find(host);
    return o != nullptr ? o->name() : std::string("?");
}

void LogRoutineFailure(World& w, const RoutineRecord& r, const char* message) {
    auto* c = dynamic_cast<Component*>(w.Find(r.host));
    std::string text = "Exception in routine";
    if (!r.name.empty()) text += " '" + r.name + "'";
    text += " of ";
    text += c != nullptr ? c->type().name : std::string("?");
    text += " on '" + HostName(w, r.host) + "': ";
    text += message;
    Debug::LogError(text);
}
} // namespace

namespace engine_detail {
// The address must come from a Coroutine frame, because from_address rebuilds the typed handle
// without checking it.
std::uint64_t StartNested(std::uint64_t parent, std::coroutine_handle<> child, void*) {
    return World::Get().StartNested(parent, Coroutine::Handle::from_address(child.address()));
}
bool RoutineRunning(std::uint64_t id) { return World::Get().RoutineRunning(id); }
// Wait deadlines are computed from time_, the same clock TickRoutines compares them with, even
// when the wait starts inside a fixed step.
double ScaledNow() { return World::Get().time_; }
double RealtimeNow() { return World::Get().realtime_; }
} // namespace engine_detail

bool CoroutineHandle::IsRunning() const { return World::Get().RoutineRunning(id_); }

namespace {
// Runs a routine up to its next wait; finishes it when it ends, throws or was stopped meanwhile.
void Resume(World& w, RoutineRecord* r);

// Ends a routine: frees its frame, marks it finished and resumes the routines awaiting it. The
// record itself is left for TickRoutines to drop.
void Finish(World& w, RoutineRecord* r) {
    // A routine that is running now keeps its frame until it suspends.
    if (r->handle && !r->executing) {
        r->handle.destroy();
        r->handle = {};
    }
    if (r->finished) return;
    r->finished = true;
    const std::uint64_t id = r->id;
    // Routines waiting for this one go on at once.
    std::vector<RoutineRecord*> waiters;
    // Waiters are gathered first because resuming one can start routines, which grows routines_
    // and would invalidate this iteration.
    for (auto& other : w.routines_)
        if (!other->finished && !other->stopRequested && !other->executing &&
            other->handle && other->handle.promise().wait.kind == engine_detail::WaitKind::Routine &&
            other->handle.promise().wait.routine == id)
            waiters.push_back(other.get());
    // An earlier waiter may have stopped a later one, so each is checked again. One with an
    // inactive host is left for the next tick to stop.
    for (RoutineRecord* waiter : waiters)
        if (!waiter->finished && !waiter->stopRequested && HostActive(w, waiter->host)) Resume(w, waiter);
}

// Clearing the old wait first matters: the awaiter stores a new one only if the routine suspends
// again.
void Resume(World& w, RoutineRecord* r) {
    auto& promise = r->handle.promise();
    promise.wait = engine_detail::Wait{};
    // While this is set, Finish leaves the frame alone, as destroying a coroutine that is not
    // suspended is undefined.
    r->executing = true;
    r->handle.resume();
    r->executing = false;
    // TickRoutines compares this frame and phase with the current ones, so that a wait does not
    // end in the pass it began in.
    r->suspendFrame = w.frameCount_;
    r->suspendPhase = w.phase_;
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            LogRoutineFailure(w, *r, e.what());
        } catch (...) {
            LogRoutineFailure(w, *r, "unknown exception");
        }
        // The promise lives inside the frame that Finish destroys, so it must not be touched after
        // the next call.
        promise.error = nullptr;
        Finish(w, r);
        return;
    }
    // A stop asked for while the routine ran takes effect here, at its first suspension.
    if (r->handle.done() || r->stopRequested) Finish(w, r);
}
} // namespace

// Release makes this function the frame's owner, so the refused start below has to destroy it by
// hand before returning an empty handle.
CoroutineHandle World::StartRoutine(MonoBehaviour* host, std::string name, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return {};
    if (host == nullptr || host->gameObject() == nullptr || !host->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (host != nullptr ? host->name() : std::string("?")) + "' is inactive");
        h.destroy();
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord* r = record.get();
    r->id = nextRoutine_++;
    r->host = host->GetInstanceID();
    r->name = std::move(name);
    r->handle = h;
    // The id must be set and the record registered before Resume: the body may await a child,
    // which looks its parent up by this id.
    h.promise().routineId = r->id;
    routines_.push_back(std::move(record));
    routineById_[r->id] = r;
    Resume(*this, r);
    return CoroutineHandle(r->id);
}

// Runs the child while its parent is still executing inside co_await. A child that ends at once
// therefore does not find the parent among its waiters; the parent sees it is no longer running
// and goes on without suspending. The child has its own record, so stopping the parent leaves it
// running.
std::uint64_t World::StartNested(std::uint64_t parent, Coroutine::Handle child) {
    auto it = routineById_.find(parent);
    if (it == routineById_.end() || !HostActive(*this, it->second->host)) {
        if (child) child.destroy();
        return 0;
    }
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord* r = record.get();
    r->id = nextRoutine_++;
    r->host = it->second->host;
    r->handle = child;
    child.promise().routineId = r->id;
    routines_.push_back(std::move(record));
    routineById_[r->id] = r;
    Resume(*this, r);
    return r->id;
}

bool World::RoutineRunning(std::uint64_t id) const {
    auto it = routineById_.find(id);
    return it != routineById_.end() && !it->second->finished;
}

// A routine that stops itself is only marked, and Resume finishes it once it suspends; a waiting
// one is finished immediately.
void World::StopRoutine(std::uint64_t id) {
    auto it = routineById_.find(id);
    if (it == routineById_.end() || it->second->finished) return;
    RoutineRecord* r = it->second;
    r->stopRequested = true;
    if (!r->executing) Finish(*this, r);
}

void World::StopRoutinesOf(ObjectId host, std::string_view name, bool byName) {
    std::vector<RoutineRecord*> hit;
    for (auto& r : routines_)
        if (r->host == host && !r->finished && (!byName || r->name == name)) hit.push_back(r.get());
    // All are marked before the first is finished. If A awaits B and both are stopped, finishing B
    // would otherwise resume A.
    for (RoutineRecord* r : hit) r->stopRequested = true;
    for (RoutineRecord* r : hit)
        if (!r->executing) Finish(*this, r);
}

void World::TickRoutines(FramePhase phase) {
    // Routines started during this pass have already run to their first wait, so the count is
    // fixed up front and they are left for a later tick.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineRecord* r = routines_[i].get();
        if (r->finished || r->stopRequested || r->executing || !r->handle) continue;
        if (!HostActive(*this, r->host)) {
            r->stopRequested = true;
            Finish(*this, r);
            continue;
        }
        const engine_detail::Wait& wait = r->handle.promise().wait;
        // A routine suspended in frame 10 gets false for the rest of frame 10 and true from frame
        // 11, so even a zero-second wait lasts until the next frame.
        const bool laterFrame = frameCount_ > r->suspendFrame;
        bool ready = false;
        if (phase == FramePhase::EndOfFrame) {
            // A wait begun during Update of frame 10 ends at the close of frame 10; one begun in
            // the end-of-frame phase itself holds until frame 11.
            ready = wait.kind == engine_detail::WaitKind::EndOfFrame &&
                    (laterFrame || r->suspendPhase != FramePhase::EndOfFrame);
        } else {
            switch (wait.kind) {
            case engine_detail::WaitKind::None:
            case engine_detail::WaitKind::NextFrame: ready = laterFrame; break;
            case engine_detail::WaitKind::Seconds: ready = laterFrame && time_ >= wait.until; break;
            case engine_detail::WaitKind::Realtime: ready = laterFrame && realtime_ >= wait.until; break;
            // Finish normally wakes these waiters itself; this catches one it passed over because
            // its host was inactive then but is active again now.
            case engine_detail::WaitKind::Routine: ready = !RoutineRunning(wait.routine); break;
            case engine_detail::WaitKind::Until:
            case engine_detail::WaitKind::While:
                if (laterFrame) {
                    try {
                        // A missing predicate counts as true, which ends an Until wait and keeps a
                        // While wait going.
                        const bool value = wait.predicate ? wait.predicate() : true;
                        ready = wait.kind == engine_detail::WaitKind::Until ? value : !value;
                    } catch (const std::exception& e) {
                        LogRoutineFailure(*this, *r, e.what());
                        r->stopRequested = true;
                        Finish(*this, r);
                        // Finish destroyed the frame that holds wait, so the rest of this pass
                        // must be skipped for the record.
                        continue;
                    }
                }
                break;
            case engine_detail::WaitKind::EndOfFrame: break;
            }
        }
        if (ready) Resume(*this, r);
    }
    // Drop finished records.
    auto dead = std::remove_if(routines_.begin(), routines_.end(), [this](const std::unique_ptr<RoutineRecord>& r) {
        if (!r->finished || r->executing) return false;
        routineById_.erase(r->id);
        return true;
    });
    routines_.erase(dead, routines_.end());
}

// Bypasses Finish on purpose of ending everything: no awaiting routine is resumed.
void World::ClearRoutines() {
    for (auto& r : routines_) {
        r->finished = true;
        if (r->handle && !r->executing) r->handle.destroy();
        r->handle = {};
    }
    routines_.clear();
    routineById_.clear();
}

// --- MonoBehaviour ------------------------------------------------------------------------------

MonoBehaviour::~MonoBehaviour() {
    World& w = World::Get();
    // Reset sets quitting_ while it frees owned objects, after ClearRoutines has already emptied
    // the list.
    if (!w.quitting_) w.StopRoutinesOf(GetInstanceID());
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    return World::Get().StartRoutine(this, {}, std::move(routine));
}

CoroutineHandle MonoBehaviour::StartCoroutine(std::string name, Coroutine routine) {
    return World::Get().StartRoutine(this, std::move(name), std::move(routine));
}

void MonoBehaviour::StopCoroutine(const CoroutineHandle& handle) {
    World& w = World::Get();
    auto it = w.routineById_.find(handle.id());
    // A handle to a routine of another host is ignored.
    if (it != w.routineById_.end() && it->second->host == GetInstanceID()) w.StopRoutine(handle.id());
}

void MonoBehaviour::StopCoroutine(std::string_view name) { World::Get().StopRoutinesOf(GetInstanceID(), name, true); }

void MonoBehaviour::StopAllCoroutines() { World::Get().StopRoutinesOf(GetInstanceID()); }
