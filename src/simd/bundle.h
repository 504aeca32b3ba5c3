// Small arrays of vectors: the channels of some pixels, or the parts of a widened vector.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "simd/memory.h"

namespace ovk {

template <class V>
using Pair = std::array<V, 2>;
template <class V>
using Triple = std::array<V, 3>;
template <class V>
using Quad = std::array<V, 4>;

// {make(0), make(1), ...}, unrolled; each index is a std::integral_constant. The element type is
// named, so that one element that is itself an array is wrapped, not copied.
template <size_t Count, class Make>
constexpr auto Generate(Make make) {
  using Element = decltype(make(std::integral_constant<int, 0>{}));
  return [&]<int... I>(std::integer_sequence<int, I...>) {
    return std::array<Element, Count>{make(std::integral_constant<int, I>{})...};
  }
  (std::make_integer_sequence<int, Count>{});
}

// act(0), act(1), ..., in the same way.
template <size_t Count, class Act>
constexpr void Unroll(Act act) {
  [&]<int... I>(std::integer_sequence<int, I...>) { (act(std::integral_constant<int, I>{}), ...); }
  (std::make_integer_sequence<int, Count>{});
}

// {f(a[0], b[0], ...), f(a[1], b[1], ...), ...}
template <class Function, class V, size_t Count, class... More>
constexpr auto Map(Function f, const std::array<V, Count>& first, const More&... more) {
  return Generate<Count>([&](auto i) { return f(first[i], more[i]...); });
}

// An array of arrays turned about: element [i][j] becomes [j][i].
template <class V, size_t Inner, size_t Outer>
constexpr auto Transposed(const std::array<std::array<V, Inner>, Outer>& a) {
  return Generate<Inner>([&](auto j) { return Generate<Outer>([&](auto i) { return a[i][j]; }); });
}

// Reads `Count` consecutive vectors.
template <class V, size_t Count>
std::array<V, Count> LoadAll(const uint8_t* address) {
  return Generate<Count>([&](auto i) { return Load<V>(address + 16 * i); });
}

template <StoreMode Mode = StoreMode::Cached, class V, size_t Count>
void StoreAll(uint8_t* address, const std::array<V, Count>& vectors) {
  Unroll<Count>([&](auto i) { Store<Mode>(address + 16 * i, vectors[i]); });
}

}  // namespace ovk
