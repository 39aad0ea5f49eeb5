#pragma once
// Enumerate(range): a lazy sequence of (index, item) pairs, index from 0.
//   for (auto [i, item] : VorEnumerableExtend::Enumerate(list)) ...
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace VorLabs {

template <std::ranges::input_range R> class EnumerateView {
public:
    explicit EnumerateView(R&& range) : range_(std::forward<R>(range)) {}

    class iterator {
    public:
        using Inner = std::ranges::iterator_t<std::remove_reference_t<R>>;
        using value_type = std::pair<std::size_t, std::ranges::range_reference_t<std::remove_reference_t<R>>>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(Inner it, std::size_t index) : it_(std::move(it)), index_(index) {}

        value_type operator*() const { return value_type(index_, *it_); }
        iterator& operator++() {
            ++it_;
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        template <class S> bool operator==(const S& end) const { return it_ == end; }

    private:
        Inner it_{};
        std::size_t index_ = 0;
    };

    iterator begin() { return iterator(std::ranges::begin(range_), 0); }
    auto end() { return std::ranges::end(range_); }

private:
    // An lvalue is held by reference; a temporary is moved in and kept alive by the view.
    R range_;
};

class VorEnumerableExtend {
public:
    template <std::ranges::input_range R> static EnumerateView<R> Enumerate(R&& input) {
        return EnumerateView<R>(std::forward<R>(input));
    }
};

} // namespace VorLabs
