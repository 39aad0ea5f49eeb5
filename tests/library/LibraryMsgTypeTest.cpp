/*
 * Pins the delegate types of the message slots, the delegate aliases and the layer numbers at
 * compile time, then checks slots, tags and VorTagger at run time. A changed type or number
 * therefore stops the build, while a change in listener order or in the moment a tag is applied
 * fails a test.
 */
#include "library/DelegateDef.h"
#include "library/MsgType.h"
#include "library/VorLayers.h"
#include "library/VorTagger.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace VorLabs;

namespace {

static_assert(std::is_same_v<decltype(MsgType::MSG_THIRD_INIT), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::NO_AD_UPDATE), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::LOBBY_MAIN_OPEN), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::LOBBY_THIRD_INIT_COMPLETE), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::UMP_INIT), DelegateDef::calleeVoid>);
// Among the slots checked here, this is the one whose listeners take an argument.
static_assert(std::is_same_v<decltype(MsgType::AD_VIDEO_STATE_CHANGE), DelegateDef::calleeBool2Void>);
static_assert(std::is_same_v<decltype(MsgType::SHOW_INSERT_AD), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::SHOW_VIDEO_AD), DelegateDef::calleeVoid>);
static_assert(std::is_same_v<decltype(MsgType::GM_STATE_CHANGE), DelegateDef::calleeVoid>);

// Func names its result first and its parameters after it, so calleeInt2Str is Func<std::string,
// int>. Action has parameters only.
static_assert(std::is_same_v<DelegateDef::calleeInt2Str, Func<std::string, int>>);
static_assert(std::is_same_v<DelegateDef::calleeBytes2Bytes, Func<DelegateDef::Bytes, const DelegateDef::Bytes&>>);
static_assert(std::is_same_v<DelegateDef::calleeTT2Void<int, float, bool>, Action<int, float, bool>>);
static_assert(std::is_same_v<DelegateDef::calleeVoid2T<long>, Func<long>>);

static_assert(VorLayers::DEFAULT == 0 && VorLayers::TRANSPARENTFX == 1 && VorLayers::IGNORERAYCAST == 2 &&
              VorLayers::WATER == 4 && VorLayers::UI == 5 && VorLayers::Character == 10 && VorLayers::Evn == 11 &&
              VorLayers::Player == 12 && VorLayers::Egg == 13 && VorLayers::Interactive == 14 &&
              VorLayers::WorldUI == 15);

TEST(LibraryMsgType, SlotsRunTheirListenersInOrderAndAnEmptySlotDoesNothing) {
    // Invoked before this test adds any listener; it passes by simply returning.
    MsgType::UMP_INIT.SafeInvoke();
    std::vector<std::string> heard;
    // Both delegates are kept in variables because -= has to be given the same delegate that +=
    // was.
    auto first = DelegateDef::calleeBool2Void([&](bool v) { heard.push_back(v ? "first:true" : "first:false"); });
    auto second = DelegateDef::calleeBool2Void([&](bool v) { heard.push_back(v ? "second:true" : "second:false"); });
    MsgType::AD_VIDEO_STATE_CHANGE += first;
    MsgType::AD_VIDEO_STATE_CHANGE += second;
    MsgType::AD_VIDEO_STATE_CHANGE.SafeInvoke(true);
    // Only the first listener goes, so the call with false adds one entry and the total is 3.
    MsgType::AD_VIDEO_STATE_CHANGE -= first;
    MsgType::AD_VIDEO_STATE_CHANGE.SafeInvoke(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:true", "second:true", "second:false"}));
}

TEST(LibraryMsgType, TagsAndTheTaggerComponent) {
    EXPECT_STREQ(VorTags::Untagged, "Untagged");
    EXPECT_STREQ(VorTags::MainCamera, "MainCamera");
    EXPECT_STREQ(VorTags::GameController, "GameController");
    EXPECT_STREQ(VorTags::EditorOnly, "EditorOnly");

    Engine::Reset();
    GameObject* go = GameObject::Create("Tagged");
    // The object is made inactive first, so the component does not act when it is added and vorTag
    // can still be set.
    go->SetActive(false);
    auto* tagger = go->AddComponent<VorTagger>();
    tagger->vorTag = VorTags::Player;
    // Setting the field alone changes nothing; the tag is applied when the object becomes active.
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetActive(true);
    EXPECT_EQ(go->tag(), "Player");
}

} // namespace
