#pragma once
// The three kinds of design table, each built from the root array of its file:
//   keyed      rows in file order (DataList) and by key (DataMap, Get, GetOrDefault);
//   pair-keyed rows in file order, and Get(type, addition) by the pair, none when absent;
//   one-row    exactly one row (Data).
// Rows belong to the table; everything else hands out pointers or references to them.
#include "config/ConfigRecord.h"
#include "config/ConfigSerializationError.h"
#include "config/Enums.h"
#include "platform/lang/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cfg {

namespace detail {

inline std::string KeyText(int key) {
    return std::to_string(key);
}
inline std::string KeyText(const std::string& key) {
    return key;
}
inline std::string KeyText(EnumEggType type, EnumAddition addition) {
    return "(" + ::EnumToString(type) + ", " + ::EnumToString(addition) + ")";
}

inline void RequireRootArray(const nlohmann::json& root, const char* fileName) {
    if (root.is_array()) return;
    auto e = ConfigSerializationError::Because("the root is not an array");
    e.SetFile(fileName);
    throw e;
}

// Reads row `index` of a table file, naming the file and row when it fails.
template <class T> T ReadRow(const nlohmann::json& row, std::size_t index, const char* fileName) {
    try {
        if (!row.is_object()) throw ConfigSerializationError::Because("expected an object");
        return T(row);
    } catch (ConfigSerializationError& e) {
        e.AddIndex(index);
        e.SetFile(fileName);
        throw;
    }
}

[[noreturn]] inline void ThrowDuplicateKey(const std::string& key, std::size_t index, const char* fileName) {
    throw ArgumentException("An item with the same key has already been added. Key: " + key + " (Configs/" +
                            fileName + " [" + std::to_string(index) + "])");
}

} // namespace detail

template <class T, auto KeyField> class KeyedTable {
public:
    using RowType = T;
    using KeyType = std::remove_cvref_t<decltype(std::declval<const T&>().*KeyField)>;

    KeyedTable(const nlohmann::json& root, const char* fileName) {
        detail::RequireRootArray(root, fileName);
        rows_.reserve(root.size());
        list_.reserve(root.size());
        map_.reserve(root.size());
        for (std::size_t i = 0; i < root.size(); ++i) {
            const T& row = rows_.emplace_back(detail::ReadRow<T>(root[i], i, fileName));
            list_.push_back(&row);
            if (!map_.emplace(row.*KeyField, &row).second)
                detail::ThrowDuplicateKey(detail::KeyText(row.*KeyField), i, fileName);
        }
    }

    KeyedTable(const KeyedTable&) = delete;
    KeyedTable& operator=(const KeyedTable&) = delete;

    const std::vector<const T*>& DataList() const { return list_; }
    const std::unordered_map<KeyType, const T*>& DataMap() const { return map_; }

    // Raises KeyNotFoundException when no row has the key.
    const T& Get(const KeyType& key) const {
        const auto it = map_.find(key);
        if (it == map_.end())
            throw KeyNotFoundException("The given key '" + detail::KeyText(key) +
                                       "' was not present in the dictionary.");
        return *it->second;
    }
    const T& operator[](const KeyType& key) const { return Get(key); }
    const T* GetOrDefault(const KeyType& key) const {
        const auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second;
    }

    void ResolveRef(const Tables& tables) const {
        for (const T* row : list_)
            row->ResolveRef(tables);
    }

private:
    std::vector<T> rows_;
    std::vector<const T*> list_;
    std::unordered_map<KeyType, const T*> map_;
};

// Keyed by (Type, Addition), hashed as one key.
template <class T> class PairKeyedTable {
public:
    using RowType = T;

    PairKeyedTable(const nlohmann::json& root, const char* fileName) {
        detail::RequireRootArray(root, fileName);
        rows_.reserve(root.size());
        list_.reserve(root.size());
        for (std::size_t i = 0; i < root.size(); ++i)
            list_.push_back(&rows_.emplace_back(detail::ReadRow<T>(root[i], i, fileName)));
        map_.reserve(list_.size());
        for (std::size_t i = 0; i < list_.size(); ++i) {
            const T& row = *list_[i];
            if (!map_.emplace(Key(row.Type, row.Addition), &row).second)
                detail::ThrowDuplicateKey(detail::KeyText(row.Type, row.Addition), i, fileName);
        }
    }

    PairKeyedTable(const PairKeyedTable&) = delete;
    PairKeyedTable& operator=(const PairKeyedTable&) = delete;

    const std::vector<const T*>& DataList() const { return list_; }

    // None when no row has the pair.
    const T* Get(EnumEggType type, EnumAddition addition) const {
        const auto it = map_.find(Key(type, addition));
        return it == map_.end() ? nullptr : it->second;
    }

    void ResolveRef(const Tables& tables) const {
        for (const T* row : list_)
            row->ResolveRef(tables);
    }

private:
    static std::uint64_t Key(EnumEggType type, EnumAddition addition) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(type)) << 32 |
               static_cast<std::uint32_t>(addition);
    }

    std::vector<T> rows_;
    std::vector<const T*> list_;
    std::unordered_map<std::uint64_t, const T*> map_;
};

template <class T> class OneRowTable {
public:
    using RowType = T;

    OneRowTable(const nlohmann::json& root, const char* fileName) : data_(ReadOnly(root, fileName)) {}

    const T& Data() const { return data_; }

    void ResolveRef(const Tables& tables) const { data_.ResolveRef(tables); }

private:
    static T ReadOnly(const nlohmann::json& root, const char* fileName) {
        detail::RequireRootArray(root, fileName);
        if (root.size() != 1) {
            ConfigSerializationError e("table mode=one, but size != 1");
            e.SetFile(fileName);
            e.SetReason("found " + std::to_string(root.size()) + " rows");
            throw e;
        }
        return detail::ReadRow<T>(root[0], 0, fileName);
    }

    T data_;
};

} // namespace cfg
