// Conversions between lane types. A widened vector is an array of its parts, the first lanes first.
#pragma once

#include "simd/arithmetic.h"
#include "simd/bundle.h"
#include "simd/shuffle.h"

namespace ovk {

inline Pair<I16x8> Widen(U8x16 v) {
  return {As<I16x8>(ZipLow(v, U8x16(0))), As<I16x8>(ZipHigh(v, U8x16(0)))};
}
inline Pair<I32x4> Widen(U16x8 v) {
  return {As<I32x4>(ZipLow(v, U16x8(0))), As<I32x4>(ZipHigh(v, U16x8(0)))};
}
inline Pair<I32x4> Widen(I16x8 v) {
  return {As<I32x4>(ZipLow(v, v)) >> 16, As<I32x4>(ZipHigh(v, v)) >> 16};
}

// Each byte as the upper half of a 16-bit lane: 256 times its value.
inline Pair<U16x8> WidenScaled(U8x16 v) {
  return {As<U16x8>(ZipLow(U8x16(0), v)), As<U16x8>(ZipHigh(U8x16(0), v))};
}

inline Quad<I32x4> WidenTwice(U8x16 v) {
  const Pair<I16x8> halves = Widen(v);
  const Pair<I32x4> low = Widen(As<U16x8>(halves[0])), high = Widen(As<U16x8>(halves[1]));
  return {low[0], low[1], high[0], high[1]};
}

// Narrows the parts to one vector of T, limiting each value to the range of T.
template <std::same_as<uint8_t> T>
U8x16 PackSaturated(const Pair<I16x8>& parts) {
  return U8x16::From(_mm_packus_epi16(parts[0].raw, parts[1].raw));
}

template <std::same_as<int8_t> T>
I8x16 PackSaturated(const Pair<I16x8>& parts) {
  return I8x16::From(_mm_packs_epi16(parts[0].raw, parts[1].raw));
}

template <std::same_as<int16_t> T>
I16x8 PackSaturated(const Pair<I32x4>& parts) {
  return I16x8::From(_mm_packs_epi32(parts[0].raw, parts[1].raw));
}

// Values within 32768 of the lowest 32-bit integer come out as 65535.
template <std::same_as<uint16_t> T>
U16x8 PackSaturated(const Pair<I32x4>& parts) {
  return As<U16x8>(PackSaturated<int16_t>(Pair<I32x4>{parts[0] - 32768, parts[1] - 32768})) ^ 32768;
}

// The lanes of v as bytes, limited to 0..255, in the first 8 lanes (and again in the last 8).
inline U8x16 Narrow(I16x8 v) { return PackSaturated<uint8_t>(Pair<I16x8>{v, v}); }

template <std::same_as<uint8_t> T>
U8x16 PackSaturated(const Quad<I32x4>& parts) {
  return PackSaturated<uint8_t>(
      Pair<I16x8>{PackSaturated<int16_t>(Pair<I32x4>{parts[0], parts[1]}),
                  PackSaturated<int16_t>(Pair<I32x4>{parts[2], parts[3]})});
}

inline F32x4 ToFloat(I32x4 v) { return F32x4::From(_mm_cvtepi32_ps(v.raw)); }

// Lanes 0 and 1, then 2 and 3, as doubles, which hold them exactly.
inline Pair<F64x2> ToDoubles(F32x4 v) {
  return {F64x2::From(_mm_cvtps_pd(v.raw)), F64x2::From(_mm_cvtps_pd(_mm_movehl_ps(v.raw, v.raw)))};
}
inline Pair<F64x2> ToDoubles(I32x4 v) {
  return {F64x2::From(_mm_cvtepi32_pd(v.raw)),
          F64x2::From(_mm_cvtepi32_pd(_mm_unpackhi_epi64(v.raw, v.raw)))};
}

// Toward zero; NaN and values beyond the 32-bit range give the lowest integer.
inline I32x4 Truncate(const Pair<F64x2>& v) {
  return I32x4::From(_mm_unpacklo_epi64(_mm_cvttpd_epi32(v[0].raw), _mm_cvttpd_epi32(v[1].raw)));
}

// Rounded to single precision in the current rounding mode.
inline F32x4 ToSingles(const Pair<F64x2>& v) {
  return F32x4::From(_mm_movelh_ps(_mm_cvtpd_ps(v[0].raw), _mm_cvtpd_ps(v[1].raw)));
}

// NaN and values beyond the 32-bit range give the lowest integer. Round follows the rounding mode.
inline I32x4 Truncate(F32x4 v) { return I32x4::From(_mm_cvttps_epi32(v.raw)); }
inline I32x4 Round(F32x4 v) { return I32x4::From(_mm_cvtps_epi32(v.raw)); }

// Four values, the first in lane 0, put together in registers.
inline F32x4 FourLanes(float a, float b, float c, float d) {
  return F32x4::From(_mm_setr_ps(a, b, c, d));
}
inline I32x4 FourLanes(int32_t a, int32_t b, int32_t c, int32_t d) {
  return I32x4::From(_mm_setr_epi32(a, b, c, d));
}

// The same for one value.
inline int32_t Truncate(float v) { return _mm_cvttss_si32(_mm_set_ss(v)); }
inline int32_t Round(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }

// All the samples of a vector as floats, which hold them exactly.
template <class T>
std::array<F32x4, Vec<T>::Lanes / 4> ToFloats(Vec<T> v) {
  if constexpr (sizeof(T) == 1) return Map(ToFloat, WidenTwice(v));
  if constexpr (sizeof(T) == 2) return Map(ToFloat, Widen(v));
  if constexpr (sizeof(T) == 4) return {v};
}

// Gives `compute` part 0 of every channel, then part 1, and so on, and gives `pack` the parts of
// each channel that it returns.
template <class Compute, class Pack, class Parts, size_t Channels>
auto MapParts(Compute compute, Pack pack, const std::array<Parts, Channels>& channels) {
  return Map(pack, Transposed(Map(compute, Transposed(channels))));
}

// The same, packing the channels into vectors of T with saturation.
template <class T, class Compute, class Parts, size_t Channels>
auto MapPartsAndPack(Compute compute, const std::array<Parts, Channels>& channels) {
  return MapParts(
      compute, [](const auto& parts) { return PackSaturated<T>(parts); }, channels);
}

}  // namespace ovk
