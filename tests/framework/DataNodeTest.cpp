/*
 * Exercises a tree of named data nodes reached by path, through the shared manager and on a
 * standalone node. Writing a path builds the nodes it lacks, while reading one leaves the tree as
 * it is. Path lookups start at the manager's root unless a node is given, so after Shutdown they
 * find nothing.
 */
#include "framework/DataNodeMgr.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

using namespace Framework;

TEST(DataNodeMgr, ReadingAMissingPathMakesNothing) {
    auto& mgr = DataNodeMgr::inst();
    EXPECT_EQ(mgr.GetData<int>("a.b/c"), 0);
    EXPECT_EQ(mgr.Root()->ChildCount(), 0);
    EXPECT_EQ(mgr.GetDataNode(""), nullptr);
    EXPECT_EQ(mgr.GetDataNode(std::vector<std::string>{}), nullptr);
}

TEST(DataNodeMgr, SettingAPathMakesEachStepAChildOfTheOneBefore) {
    auto& mgr = DataNodeMgr::inst();
    mgr.SetData<int>("a.b/c", 7);
    DataNode* a = mgr.Root()->GetChild("a");
    ASSERT_NE(a, nullptr);
    DataNode* b = a->GetChild("b");
    ASSERT_NE(b, nullptr);
    DataNode* c = b->GetChild("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_EQ(c->FullName(), "Root.a.b.c");
    EXPECT_EQ(mgr.GetData<int>("a\\b.c"), 7);
    // A path can also start below the root: here b and c are looked up from node a.
    EXPECT_EQ(mgr.GetData<int>(std::vector<std::string>{"b", "c"}, a), 7);
    // Empty pieces from leading, doubled and trailing separators are dropped.
    EXPECT_EQ(DataNodeMgr::SpiltPath("..a//b\\"), (std::vector<std::string>{"a", "b"}));

    mgr.RemoveDataNode("a/b");
    EXPECT_EQ(mgr.GetDataNode("a.b.c"), nullptr);
    EXPECT_NE(mgr.GetDataNode("a"), nullptr);

    mgr.Shutdown();
    EXPECT_EQ(mgr.Root(), nullptr);
    EXPECT_EQ(mgr.GetData<int>("a"), 0);
    mgr.SetData<int>("a", 1);  // no tree left: nothing happens
}

TEST(DataNode, InvalidNameIsLoggedAndUnreachableByPath) {
    LogCapture log;
    auto& mgr = DataNodeMgr::inst();
    DataNode* odd = mgr.Root()->AddChild("x.y");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"数据节点名字不合法"});
    // The path is split into x and y, so the name x.y is never looked for.
    EXPECT_EQ(mgr.GetDataNode("x.y"), nullptr);
    EXPECT_FALSE(DataNode::CheckNameIsVaild(""));
    EXPECT_FALSE(DataNode::CheckNameIsVaild("a\\b"));
    EXPECT_TRUE(DataNode::CheckNameIsVaild("ab"));
}

TEST(DataNode, Children) {
    DataNode root("r", nullptr);
    EXPECT_EQ(root.AddChild(""), nullptr);
    DataNode* first = root.AddChild("k");
    DataNode* second = root.AddChild("k");  // a second child of the same name is allowed
    EXPECT_NE(first, second);
    EXPECT_EQ(root.GetChild("k"), first);
    EXPECT_EQ(root.GetOrAddChild("k"), first);
    EXPECT_EQ(root.GetChild(1), second);
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    first->AddChild("deep")->SetData<std::string>("v");
    // Removal by name takes the first match only, which leaves the second k to be found.
    root.RemoveChild("k");
    EXPECT_EQ(root.GetChild("k"), second);
    // The second k has moved down to index 0.
    root.RemoveChild(0);
    EXPECT_EQ(root.ChildCount(), 0);
    root.SetData<int>(3);
    root.AddChild("c");
    root.Clear();
    EXPECT_FALSE(root.HasData());
    EXPECT_EQ(root.ChildCount(), 0);
}
