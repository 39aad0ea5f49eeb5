/*
 * Builds and searches the tree. A node owns its children and holds a plain pointer back to its
 * parent, so removing or clearing a node destroys everything below it and leaves pointers into
 * that part dangling. Children are found by scanning in the order they were added.
 */
#include "framework/DataNode.h"

#include "platform/lang/Log.h"

namespace Framework {

const std::vector<std::string> DataNode::s_pathSpilt = {".", "/", "\\"};

DataNode::DataNode(std::string name, DataNode* parent) : Name_(std::move(name)), Parent_(parent) {
    if (!CheckNameIsVaild(Name_)) Debug::LogError("数据节点名字不合法");
}

bool DataNode::CheckNameIsVaild(const std::string& name) {
    if (name.empty()) return false;
    for (const std::string& sep : s_pathSpilt)
        if (name.find(sep) != std::string::npos) return false;
    return true;
}

std::string DataNode::FullName() const {
    // Climbs to the root and joins the names on the way back: Slot under Bag under Root gives
    // "Root.Bag.Slot".
    return Parent_ == nullptr ? Name_ : Parent_->FullName() + "." + Name_;
}

DataNode* DataNode::GetChild(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& child : m_children)
        if (child->Name_ == name) return child.get();
    return nullptr;
}

DataNode* DataNode::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)].get();
}

// Does not look for an existing child of that name. With duplicates, lookup and removal by name
// reach the first one; GetOrAddChild avoids making them.
DataNode* DataNode::AddChild(const std::string& name) {
    if (name.empty()) return nullptr;
    m_children.push_back(std::make_unique<DataNode>(name, this));
    return m_children.back().get();
}

DataNode* DataNode::GetOrAddChild(const std::string& name) {
    DataNode* child = GetChild(name);
    return child != nullptr ? child : AddChild(name);
}

void DataNode::RemoveChild(const std::string& name) {
    if (name.empty()) return;
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if ((*it)->Name_ != name) continue;
        (*it)->Clear();
        m_children.erase(it);
        // The erase has invalidated the iterator, so the loop must end here.
        return;
    }
}

void DataNode::RemoveChild(int index) {
    if (index < 0 || index >= ChildCount()) return;
    auto it = m_children.begin() + index;
    (*it)->Clear();
    // Later children move down by one index.
    m_children.erase(it);
}

void DataNode::Clear() {
    m_data.reset();
    for (const auto& child : m_children) child->Clear();
    m_children.clear();
}

} // namespace Framework
