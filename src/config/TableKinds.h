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
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cfg {

// Receives the elements of a table file's root array in file order, each as soon as the parse
// has completed it (read it then: it is gone afterwards).
using RowVisitor = std::function<void(const nlohmann::json& row, std::size_t index)>;
// Parses table file fileName, handing every element of its root array to onRow; gives the whole
// root instead when it is not an array (no row is handed over then). Raises the file's own
// failures (missing, not JSON, too deep) as the plain loader does.
using RowReader = std::function<std::optional<nlohmann::json>(const std::string& fileName, const RowVisitor& onRow)>;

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

// The rows of a parsed root, as a RowReader hands them over.
inline auto RowsOf(const nlohmann::json& root, const char* fileName) {
    return [&root, fileName](const RowVisitor& onRow) {
        RequireRootArray(root, fileName);
        for (std::size_t i = 0; i < root.size(); ++i)
            onRow(root[i], i);
    };
}

inline auto RowsFrom(const RowReader& reader, const char* fileName) {
    return [&reader, fileName](const RowVisitor& onRow) {
        if (const auto whole = reader(fileName, onRow)) RequireRootArray(*whole, fileName);
    };
}

// Reads the rows in file order, each followed by check(row, index), until a read or a check fails:
// gives that failure, if any (the rows before it are in out, later rows are not read).
template <class T, class Rows, class Check>
std::exception_ptr ReadRows(const Rows& rows, std::vector<T>& out, const char* fileName, const Check& check) {
    std::exception_ptr failure;
    rows([&](const nlohmann::json& row, std::size_t index) {
        if (failure) return;
        try {
            check(out.emplace_back(ReadRow<T>(row, index, fileName)), index);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    return failure;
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
        rows_.reserve(root.is_array() ? root.size() : 0);
        map_.reserve(rows_.capacity());
        Build(detail::RowsOf(root, fileName), fileName);
    }
    KeyedTable(const RowReader& reader, const char* fileName) { Build(detail::RowsFrom(reader, fileName), fileName); }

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
    // Each row's key is taken right after reading it: a repeated key stops the reading there. The
    // rows may still move while the file is read, so the map points at them only at the end.
    template <class Rows> void Build(const Rows& rows, const char* fileName) {
        const std::exception_ptr failure = detail::ReadRows(rows, rows_, fileName, [&](const T& row, std::size_t i) {
            if (!map_.emplace(row.*KeyField, nullptr).second)
                detail::ThrowDuplicateKey(detail::KeyText(row.*KeyField), i, fileName);
        });
        if (failure) std::rethrow_exception(failure);
        list_.reserve(rows_.size());
        for (const T& row : rows_) {
            list_.push_back(&row);
            map_[row.*KeyField] = &row;
        }
    }

    std::vector<T> rows_;
    std::vector<const T*> list_;
    std::unordered_map<KeyType, const T*> map_;
};

// Keyed by (Type, Addition), hashed as one key.
template <class T> class PairKeyedTable {
public:
    using RowType = T;

    PairKeyedTable(const nlohmann::json& root, const char* fileName) {
        rows_.reserve(root.is_array() ? root.size() : 0);
        Build(detail::RowsOf(root, fileName), fileName);
    }
    PairKeyedTable(const RowReader& reader, const char* fileName) { Build(detail::RowsFrom(reader, fileName), fileName); }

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
    // Every row is read before any key is compared.
    template <class Rows> void Build(const Rows& rows, const char* fileName) {
        if (const std::exception_ptr failure = detail::ReadRows(rows, rows_, fileName, [](const T&, std::size_t) {}))
            std::rethrow_exception(failure);
        list_.reserve(rows_.size());
        map_.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const T& row = rows_[i];
            list_.push_back(&row);
            if (!map_.emplace(Key(row.Type, row.Addition), &row).second)
                detail::ThrowDuplicateKey(detail::KeyText(row.Type, row.Addition), i, fileName);
        }
    }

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
    OneRowTable(const RowReader& reader, const char* fileName) : data_(ReadOnly(Gathered(reader, fileName), fileName)) {}

    const T& Data() const { return data_; }

    void ResolveRef(const Tables& tables) const { data_.ResolveRef(tables); }

private:
    // The rows back in one array: the row count is judged before the row.
    static nlohmann::json Gathered(const RowReader& reader, const char* fileName) {
        nlohmann::json root = nlohmann::json::array();
        if (auto whole = reader(fileName, [&root](const nlohmann::json& row, std::size_t) { root.push_back(row); }))
            return std::move(*whole);
        return root;
    }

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
