// A 16-byte vector of lanes, with the operators of its lane type.
#pragma once

#include <tmmintrin.h>

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace ovk {
namespace detail {

// `Register` is what the intrinsics take; `Wrapping` is the lane type in which sums are formed.
template <class T>
struct LaneTraits {
  using Register = __m128i;
  using Wrapping = std::make_unsigned_t<T>;
};
template <>
struct LaneTraits<float> {
  using Register = __m128;
  using Wrapping = float;
};
template <>
struct LaneTraits<double> {
  using Register = __m128d;
  using Wrapping = double;
};

// The same register as the compiler's own vector of `Lane`, which has all the operators.
template <class Lane, class Register>
auto LanesOf(Register raw) {
  using Native [[gnu::vector_size(16)]] = Lane;
  return reinterpret_cast<Native>(raw);
}

inline __m128 Broadcast(float value) { return _mm_set1_ps(value); }
inline __m128d Broadcast(double value) { return _mm_set1_pd(value); }

template <std::integral T>
__m128i Broadcast(T value) {
  if constexpr (sizeof(T) == 1) return _mm_set1_epi8(value);
  if constexpr (sizeof(T) == 2) return _mm_set1_epi16(value);
  if constexpr (sizeof(T) == 4) return _mm_set1_epi32(value);
  if constexpr (sizeof(T) == 8) return _mm_set1_epi64x(value);
}

}  // namespace detail

// Integer arithmetic wraps. `>>` is arithmetic on signed lanes and logical on unsigned ones. A
// comparison gives a mask: a vector whose lanes are all ones where it holds and zero elsewhere.
// A scalar converts to a vector with that value in every lane.
template <class T>
class Vec {
  using Register = typename detail::LaneTraits<T>::Register;

  auto Values() const { return detail::LanesOf<T>(raw); }
  auto Wrapping() const { return detail::LanesOf<typename detail::LaneTraits<T>::Wrapping>(raw); }
  auto Bits() const { return reinterpret_cast<__m128i>(raw); }

 public:
  using Lane = T;
  static constexpr int Lanes = 16 / sizeof(T);

  Vec() = default;
  Vec(T value) : raw(detail::Broadcast(value)) {}

  // From any 16-byte register type, bit for bit.
  template <class Native>
  static Vec From(Native bits) {
    Vec result;
    result.raw = reinterpret_cast<Register>(bits);
    return result;
  }

  // From one value per lane, the first lane first.
  template <class... Each>
  static Vec Of(Each... values) {
    static_assert(sizeof...(values) == Lanes);
    return From(decltype(detail::LanesOf<T>(Register{})){static_cast<T>(values)...});
  }

  T operator[](int lane) const { return Values()[lane]; }

  friend Vec operator+(Vec a, Vec b) { return From(a.Wrapping() + b.Wrapping()); }
  friend Vec operator-(Vec a, Vec b) { return From(a.Wrapping() - b.Wrapping()); }
  friend Vec operator*(Vec a, Vec b) { return From(a.Wrapping() * b.Wrapping()); }
  friend Vec operator/(Vec a, Vec b) { return From(a.Values() / b.Values()); }
  friend Vec operator-(Vec a) { return From(-a.Wrapping()); }

  friend Vec operator&(Vec a, Vec b) { return From(a.Bits() & b.Bits()); }
  friend Vec operator|(Vec a, Vec b) { return From(a.Bits() | b.Bits()); }
  friend Vec operator^(Vec a, Vec b) { return From(a.Bits() ^ b.Bits()); }
  friend Vec operator~(Vec a) { return From(~a.Bits()); }
  friend Vec operator<<(Vec a, int count) { return From(a.Wrapping() << count); }
  friend Vec operator>>(Vec a, int count) { return From(a.Values() >> count); }

  friend Vec operator==(Vec a, Vec b) { return From(a.Values() == b.Values()); }
  friend Vec operator!=(Vec a, Vec b) { return From(a.Values() != b.Values()); }
  friend Vec operator<(Vec a, Vec b) { return From(a.Values() < b.Values()); }
  friend Vec operator<=(Vec a, Vec b) { return From(a.Values() <= b.Values()); }
  friend Vec operator>(Vec a, Vec b) { return b < a; }
  friend Vec operator>=(Vec a, Vec b) { return b <= a; }

  Register raw;  // for src/simd alone
};

using U8x16 = Vec<uint8_t>;
using I8x16 = Vec<int8_t>;
using U16x8 = Vec<uint16_t>;
using I16x8 = Vec<int16_t>;
using U32x4 = Vec<uint32_t>;
using I32x4 = Vec<int32_t>;
using U64x2 = Vec<uint64_t>;
using F32x4 = Vec<float>;
using F64x2 = Vec<double>;

// The same 16 bytes as a vector of other lanes.
template <class To, class T>
To As(Vec<T> v) {
  return To::From(v.raw);
}

}  // namespace ovk
