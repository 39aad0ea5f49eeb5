/*
 * Gives each engine test a freshly reset engine and a record of what the engine called. Recorder
 * components write into one shared event list as the engine runs them, and a test reads that list
 * with Take, which also empties it. Tests may push markers of their own into the list to show
 * where one phase ends and the next begins.
 */
#pragma once
// Shared fixture for the engine tests: a log capture, an event recorder and a scratch assets folder.
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A static inside an inline function is one object for the whole program, so all test sources
// share this list, and it outlives the objects that write to it.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records every life-cycle call as "<object>:<call>".
class Recorder : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, label)
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(Collider* other) override { Note("Enter " + other->name()); }
    void OnTriggerStay(Collider* other) override { Note("Stay " + other->name()); }
    void OnTriggerExit(Collider* other) override { Note("Exit " + other->name()); }
    // The collision words differ from the trigger words, so a test that filters on "Enter" or
    // "Exit" picks up trigger reports only.
    void OnCollisionEnter(const Collision& c) override { Note("Hit " + Other(c)); }
    void OnCollisionStay(const Collision& c) override { Note("Touch " + Other(c)); }
    void OnCollisionExit(const Collision& c) override { Note("Part " + Other(c)); }

    // "<collider>" or, when the collision names another object, "<collider>@<object>".
    static std::string Other(const Collision& c) {
        // A collider "Arm" on an object "Body" gives "Arm@Body"; with no object it gives "Arm@?".
        const std::string owner = c.gameObject() != nullptr ? c.gameObject()->name() : "?";
        return c.collider->name() == owner ? owner : c.collider->name() + "@" + owner;
    }

    void Note(const std::string& what) { Events().push_back(name() + ":" + what); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before the clear, because destroying leftover objects runs their OnDisable
        // and OnDestroy, which would add events to the new test's list.
        Engine::Reset();
        Events().clear();
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "assets" / (std::string(info->test_suite_name()) + "." + info->name());
        // Removes what an interrupted earlier run may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // Reset while the listener is still attached, so warnings from the final destruction are
        // caught too. The listener holds this fixture's pointer and has to be gone before the
        // fixture is.
        Engine::Reset();
        Log::RemoveListener(listener_);
        std::filesystem::remove_all(root);
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the method returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Events recorded since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(Events());
        return out;
    }

    std::filesystem::path root;
    std::vector<std::string> logged;

private:
    int listener_ = 0;
};
