#pragma once
// A tree of named values addressed by paths such as "Player.Bag/Slot".
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class DataNode {
public:
    static const std::vector<std::string> s_pathSpilt;

    // A name that is empty or holds a separator is logged; the node is made all the same.
    DataNode(std::string name, DataNode* parent);
    DataNode(const DataNode&) = delete;
    DataNode& operator=(const DataNode&) = delete;

    static bool CheckNameIsVaild(const std::string& name);

    const std::string& Name() const { return Name_; }
    DataNode* Parent() const { return Parent_; }
    std::string FullName() const;

    // The data as a T; T{} when the node holds none. Throws std::bad_any_cast on a type mismatch.
    template <class T>
    T GetData() const {
        if (!m_data.has_value()) return T{};
        return std::any_cast<T>(m_data);
    }
    template <class T>
    void SetData(T data) {
        m_data = std::move(data);
    }
    bool HasData() const { return m_data.has_value(); }

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    DataNode* GetChild(const std::string& name) const;
    DataNode* GetChild(int index) const;
    DataNode* AddChild(const std::string& name);
    DataNode* GetOrAddChild(const std::string& name);
    void RemoveChild(const std::string& name);
    void RemoveChild(int index);

    // Drops the data and every child, recursively.
    void Clear();

private:
    std::any m_data;
    std::string Name_;
    DataNode* Parent_;
    std::vector<std::unique_ptr<DataNode>> m_children;
};

} // namespace Framework
