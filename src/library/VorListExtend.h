#pragma once
// List helpers used by the loaders and the sound tool. Equality is the element type's own.
#include "platform/engine/Random.h"
#include "platform/lang/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace VorLabs {

class VorListExtend {
public:
    // Appends unless an equal element is already there; true when it appended.
    template <class T> static bool AddSole(std::vector<T>& list, const T& value) {
        if (std::find(list.begin(), list.end(), value) != list.end()) return false;
        list.push_back(value);
        return true;
    }

    // Removes the first equal element; its former index, or -1.
    template <class T> static int RemoveSole(std::vector<T>& list, const T& value) {
        const auto it = std::find(list.begin(), list.end(), value);
        if (it == list.end()) return -1;
        const int index = static_cast<int>(it - list.begin());
        list.erase(it);
        return index;
    }

    template <class T> static void AddMultiTime(std::vector<T>& list, const T& value, int cnt) {
        for (int i = 0; i < cnt; ++i)
            list.push_back(value);
    }

    // Removes and returns the first element; a default value for an empty list.
    template <class T> static T Shift(std::vector<T>& list) {
        if (list.empty()) return T{};
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // Overwrites inside the list; past its end pads with defaults so that `value` lands at `idx`.
    template <class T> static void SafeAddAt(std::vector<T>& list, int idx, const T& value) {
        if (idx < 0) throw ArgumentOutOfRangeException("SafeAddAt: negative index " + std::to_string(idx));
        const auto i = static_cast<std::size_t>(idx);
        if (i < list.size()) {
            list[i] = value;
            return;
        }
        list.resize(i);
        list.push_back(value);
    }

    template <class T> static void Swap(std::vector<T>& list, int i, int j) {
        CheckIndex(list, i);
        CheckIndex(list, j);
        using std::swap;
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }

    // Fisher-Yates with a generator made for the call, seeded from the engine's shared source.
    template <class T> static void Shuffle(std::vector<T>& list) {
        std::mt19937 rng{Random::NextUInt()};
        Shuffle(list, rng);
    }

    template <class T, class Rng> static void Shuffle(std::vector<T>& list, Rng& rng) {
        const std::size_t n = list.size();
        if (n < 2) return;
        using std::swap;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            std::uniform_int_distribution<std::size_t> pick(i, n - 1);
            swap(list[i], list[pick(rng)]);
        }
    }

private:
    template <class T> static void CheckIndex(const std::vector<T>& list, int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= list.size())
            throw ArgumentOutOfRangeException("Index was out of range: " + std::to_string(i));
    }
};

class VorDictionaryExtend {
public:
    // Sets the value under `key`, adding or overwriting.
    template <class Map, class K, class V> static void OverAdd(Map& dict, K&& key, V&& value) {
        dict.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
    }
};

} // namespace VorLabs
