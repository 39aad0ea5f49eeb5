/*
 * Draws a two-point line between two transforms and scrolls its texture. Show stores the pair and
 * sets _following; Update then moves both points each frame until StopFollow clears them or one
 * end is gone.
 */
#include "tutorial/GuideLine.h"

#include "economy/player/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

HATCH_REGISTER_COMPONENT_AS(Tutorial::GuideLine, "GuideLine");

namespace Tutorial {

GuideLine::~GuideLine() = default;

void GuideLine::Awake() {
    _lineRenderer = GetComponent<LineRenderer>();
    // The line's own material, so scrolling leaves the shared one alone.
    if (_lineRenderer != nullptr) _lineMaterial = _lineRenderer->material();
}

void GuideLine::Update() {
    _lineXOffset -= _lineRollingSpeed * Time::deltaTime();
    if (_lineMaterial != nullptr) _lineMaterial->mainTextureOffset = Vector2(_lineXOffset, 0.f);
    // Wrapping by a whole turn keeps the offset small however long the line runs. From -0.9 at
    // speed 1, a 0.2 second frame gives -1.1, which is drawn, and -0.1 is kept for the next frame.
    if (_lineXOffset <= -1.f) _lineXOffset += 1.f;
    if (_following) {
        Transform* start = _followStart.get();
        Transform* target = _followTarget.get();
        if (start == nullptr || target == nullptr) StopFollow(); // frozen where it last was
        else SetLine(start->position(), target->position());
    }
}

// Also reached through Hide; clearing twice does no harm, and a line enabled again does not follow
// its old pair.
void GuideLine::OnDisable() { StopFollow(); }

void GuideLine::SetLine(const Vector3& start, const Vector3& end) {
    if (_lineRenderer == nullptr) return;
    // Both ends are lifted by the same height: with 0.2, a point at y = 1 is drawn at y = 1.2.
    _lineRenderer->SetPosition(0, start + Vector3(0.f, _lineYOffset, 0.f));
    _lineRenderer->SetPosition(1, end + Vector3(0.f, _lineYOffset, 0.f));
}

void GuideLine::Show(Transform* start, Transform* target) {
    if (start == nullptr) {
        Debug::LogError("GuideLine: start is null");
        return;
    }
    if (target == nullptr) {
        Debug::LogError("GuideLine: target is null");
        return;
    }
    // Activated before SetLine, which does nothing until Awake has found the renderer.
    gameObject()->SetActive(true);
    StopFollow();
    _followStart = start;
    _followTarget = target;
    _following = true;
    // Places the line at once, so it does not show its old position until the next Update.
    SetLine(start->position(), target->position());
}

bool GuideLine::ShowToTarget(Transform* target) {
    if (target == nullptr) {
        Debug::LogError("GuideLine: target is null");
        return false;
    }
    auto* player = GameLogic::Player::Player::inst();
    if (player == nullptr) {
        Debug::LogError("GuideLine: Player is null");
        return false;
    }
    Show(player->transform(), target);
    return true;
}

void GuideLine::Hide() {
    StopFollow();
    gameObject()->SetActive(false);
}

void GuideLine::StopFollow() {
    _following = false;
    _followStart.reset();
    _followTarget.reset();
}

} // namespace Tutorial
