/*
 * Turns paths into lists of names and walks them from the root or a given start node. Reading
 * stops at the first missing name, adding creates it, and removal finds the node first and then
 * asks its parent to drop it.
 */
#include "framework/DataNodeMgr.h"

#include "framework/ManagerMgr.h"

namespace Framework {

// Binding the reference does not read the list, so it does not matter which source file's statics
// are built first.
const std::vector<std::string>& DataNodeMgr::s_pathSpilt = DataNode::s_pathSpilt;

DataNodeMgr::DataNodeMgr() : root_(std::make_unique<DataNode>(ROOTNODENAME, nullptr)) {
    ManagerMgr::AddManager(this);
}

// "Player..Bag/Slot" gives Player, Bag and Slot; a path of separators alone gives an empty list.
std::vector<std::string> DataNodeMgr::SpiltPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (const char c : path) {
        if (c == '.' || c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(std::move(current));
            // A moved-from string has no specified content, so it is emptied before the next part.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

DataNode* DataNodeMgr::GetDataNode(const std::string& path, DataNode* startNode) const {
    return GetDataNode(SpiltPath(path), startNode);
}

DataNode* DataNodeMgr::GetDataNode(const std::vector<std::string>& names, DataNode* startNode) const {
    // An empty list yields null, not the start node.
    if (names.empty()) return nullptr;
    DataNode* node = startNode != nullptr ? startNode : root_.get();
    for (const std::string& name : names) {
        if (node == nullptr) return nullptr;
        node = node->GetChild(name);
    }
    return node;
}

DataNode* DataNodeMgr::AddDataNode(const std::string& path, DataNode* startNode) {
    return AddDataNode(SpiltPath(path), startNode);
}

DataNode* DataNodeMgr::AddDataNode(const std::vector<std::string>& names, DataNode* startNode) {
    if (names.empty()) return nullptr;
    DataNode* node = startNode != nullptr ? startNode : root_.get();
    for (const std::string& name : names) {
        if (node == nullptr) return nullptr;
        node = node->GetOrAddChild(name);
    }
    return node;
}

void DataNodeMgr::RemoveDataNode(const std::string& path, DataNode* startNode) {
    RemoveDataNode(SpiltPath(path), startNode);
}

void DataNodeMgr::RemoveDataNode(const std::vector<std::string>& names, DataNode* startNode) {
    DataNode* node = GetDataNode(names, startNode);
    // The root has no parent and so cannot be removed this way.
    if (node == nullptr || node->Parent() == nullptr) return;
    // Copied because Name() refers to a string inside the node that RemoveChild destroys.
    const std::string name = node->Name();
    node->Parent()->RemoveChild(name);
}

} // namespace Framework
