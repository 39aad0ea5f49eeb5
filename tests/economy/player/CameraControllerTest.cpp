/*
 * Sends a camera target on trips to a spot and back and checks its position, parent and callbacks
 * at chosen moments. SetUp loads a small rig from JSON and takes the controller from its static
 * instance; the tests then advance time in frames of 0.1 s. The target leaves its rig while flying
 * out and staying, and rejoins it when the way back begins.
 */
#include "PlayerTestSupport.h"

#include "economy/player/CameraController.h"
#include "platform/controls/VirtualCamera.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using GameLogic::CameraController;
using GameLogic::VirtualCamera;

namespace {

// A move takes 10 frames and the stay 5, so a whole trip is 25 frames. The frame counts in the
// tests land between those borders, not on them.
constexpr float kDt = 0.1f;

// A rig at (10, 0, 0) whose child "CameraTarget" carries the controller and is the camera's
// target; each move takes 1 s (linear) and the stay 0.5 s.
class CameraTrip : public playertest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Ref 1 is the controller's own object and ref 2 the virtual camera, so the controller
        // moves the very transform that the camera follows.
        Put("Prefabs/Test/CameraRig", R"({"name": "Rig", "position": [10, 0, 0], "children": [
            {"name": "CameraTarget", "id": 1, "position": [0, 2, -3], "components": [
              {"type": "GameLogic::CameraController", "fields": {"_virtualCamera": {"ref": 2},
                "_cameraTarget": {"ref": 1}, "_moveParam": {"duration": 1.0, "ease": 1}, "_stayParam": 0.5}}]},
            {"name": "VCam", "components": [{"type": "GameLogic::VirtualCamera", "id": 2}]}]})");
        rig = Object::Instantiate(Resources::Load<GameObject>("Prefabs/Test/CameraRig"))->transform();
        controller = CameraController::inst();
        ASSERT_NE(controller, nullptr);
        cam = controller->transform();
        target = GameObject::Create("Spot")->transform();
        target->SetPosition(Vector3(0.f, 0.f, 20.f));
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(kDt);
    }
    static void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << "," << a.y << "," << a.z; }

    Transform* rig = nullptr;
    CameraController* controller = nullptr;
    Transform* cam = nullptr;
    Transform* target = nullptr;
    int completedA = 0;
    int completedB = 0;
    Action<> onA{[this] { ++completedA; }};
    Action<> onB{[this] { ++completedB; }};
};

TEST_F(CameraTrip, FliesOutStaysAndComesBackUnderItsParent) {
    controller->MoveToTarget(target, onA);
    EXPECT_EQ(cam->parent(), nullptr);
    // Detaching keeps the world position: the rig's (10, 0, 0) plus the local (0, 2, -3).
    ExpectNear(cam->position(), Vector3(10.f, 2.f, -3.f));

    Frames(12); // out (1 s) and into the stay
    ExpectNear(cam->position(), target->position());
    EXPECT_EQ(cam->parent(), nullptr);

    // Now at 2.0 s, and the way back runs from 1.5 s to 2.5 s. The parent is already restored, but
    // the callback waits for the arrival.
    Frames(8); // the stay is over, on the way back
    EXPECT_EQ(cam->parent(), rig);
    EXPECT_EQ(completedA, 0);

    Frames(10);
    EXPECT_EQ(completedA, 1);
    ExpectNear(cam->localPosition(), Vector3(0.f, 2.f, -3.f));
}

TEST_F(CameraTrip, ANewTripStartsWhereTheCameraIsAndDropsTheFirstCallback) {
    controller->MoveToTarget(target, onA);
    Frames(5);
    const Vector3 midway = cam->position();
    EXPECT_GT(glm::distance(midway, Vector3(10.f, 2.f, -3.f)), 1.f);

    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition(Vector3(-5.f, 0.f, 0.f));
    // Replaces the running trip: onA is never called, and the way back still ends at the original
    // local position, not at the midway point where this trip began.
    controller->MoveToTarget(other, onB);
    ExpectNear(cam->position(), midway);
    Frames(12);
    ExpectNear(cam->position(), other->position());
    Frames(30);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
    EXPECT_EQ(cam->parent(), rig);
    ExpectNear(cam->localPosition(), Vector3(0.f, 2.f, -3.f));
}

TEST_F(CameraTrip, ResetPutsTheRigBackAtOnceAndFollowsTheTarget) {
    cam->SetParent(nullptr, true);
    cam->SetPosition(Vector3(1.f, 1.f, 1.f));
    cam->SetLocalRotation(Quaternions::Euler(Vector3(0.f, 90.f, 0.f)));
    controller->ResetCamera();
    EXPECT_EQ(cam->parent(), rig);
    ExpectNear(cam->localPosition(), Vector3(0.f, 2.f, -3.f));
    // Both rotations are unit quaternions, so a dot product of 1 means the local rotation is back
    // at identity.
    EXPECT_NEAR(glm::dot(cam->localRotation(), Quaternion(1.f, 0.f, 0.f, 0.f)), 1.f, 1e-5f);
    const VirtualCamera* vcam = rig->Find("VCam")->gameObject()->GetComponent<VirtualCamera>();
    EXPECT_EQ(vcam->Follow.get(), cam);
    EXPECT_EQ(vcam->LookAt.get(), cam);
}

TEST_F(CameraTrip, NoTargetEndsTheTripAtOnce) {
    controller->MoveToTarget(nullptr, onA);
    // The callback runs inside the call itself, as no frame has been stepped.
    EXPECT_EQ(completedA, 1) << "the caller is not left waiting";
    EXPECT_EQ(cam->parent(), rig);
    EXPECT_TRUE(Logged(LogLevel::Error, "CameraController.MoveToTarget: target is null"));
}

} // namespace
