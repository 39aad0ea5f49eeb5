/*
 * Gives access by path to one shared tree of values. The string overloads split the path and pass
 * the names on to the list overloads, which do the work. SetData creates the nodes it needs on the
 * way, while GetData creates none and falls back to T{}.
 */
#pragma once
// The root of the data-node tree (priority 1000).
#include "framework/DataNode.h"
#include "framework/IManager.h"
#include "library/SingletonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework {

class DataNodeMgr final : public VorLabs::SingletonBase<DataNodeMgr>, public IManager {
public:
    static constexpr const char* ROOTNODENAME = "Root";
    // The same list DataNode checks names against. SpiltPath tests its characters directly, so a
    // new separator has to be added in both places.
    static const std::vector<std::string>& s_pathSpilt;

    DataNode* Root() const { return root_.get(); }

    // Splits on ".", "/" and "\\", dropping empty parts.
    static std::vector<std::string> SpiltPath(const std::string& path);

    // startNode none means the root.
    DataNode* GetDataNode(const std::string& path, DataNode* startNode = nullptr) const;
    // Each name is taken whole: "a.b" in the list is looked for as one child, not two.
    DataNode* GetDataNode(const std::vector<std::string>& names, DataNode* startNode = nullptr) const;
    DataNode* AddDataNode(const std::string& path, DataNode* startNode = nullptr);
    DataNode* AddDataNode(const std::vector<std::string>& names, DataNode* startNode = nullptr);
    void RemoveDataNode(const std::string& path, DataNode* startNode = nullptr);
    void RemoveDataNode(const std::vector<std::string>& names, DataNode* startNode = nullptr);

    template <class T>
    T GetData(const std::string& path, DataNode* startNode = nullptr) const {
        return GetData<T>(SpiltPath(path), startNode);
    }
    // T{} comes back both for a missing node and for a node without data, so the result alone
    // cannot tell them apart.
    template <class T>
    T GetData(const std::vector<std::string>& names, DataNode* startNode = nullptr) const {
        DataNode* node = GetDataNode(names, startNode);
        return node != nullptr ? node->GetData<T>() : T{};
    }
    template <class T>
    void SetData(const std::string& path, T data, DataNode* startNode = nullptr) {
        SetData<T>(SpiltPath(path), std::move(data), startNode);
    }
    // The value is stored under exactly the type T, and GetData must ask for that type. Passing
    // the literal "x" stores a const char*, so GetData<std::string> then throws. An empty list
    // stores nothing.
    template <class T>
    void SetData(const std::vector<std::string>& names, T data, DataNode* startNode = nullptr) {
        if (DataNode* node = AddDataNode(names, startNode)) node->SetData<T>(std::move(data));
    }

    int Priority() const override { return 1000; }
    void Update(float, float) override {}
    // Drops the tree; the manager then reaches no node.
    void Shutdown() override { root_.reset(); }

private:
    // Lets the singleton base reach the private constructor.
    friend class VorLabs::SingletonBase<DataNodeMgr>;
    DataNodeMgr();

    std::unique_ptr<DataNode> root_;
};

} // namespace Framework
