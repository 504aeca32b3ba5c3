// Lane-by-lane operations that have no operator.
#pragma once

#include <array>

#include "simd/vec.h"

namespace ovk {

// Masks

template <class T>
Vec<T> Unless(Vec<T> mask, Vec<T> v) {
  return Vec<T>::From(_mm_andnot_si128(As<U8x16>(mask).raw, As<U8x16>(v).raw));
}

template <class T>
Vec<T> Select(Vec<T> mask, std::type_identity_t<Vec<T>> yes, std::type_identity_t<Vec<T>> no) {
  return (mask & yes) | Unless(mask, no);
}

// The same with the mask of a comparison of other lanes of the same width, such as floats
// selecting integers.
template <class M, class T>
concept OtherLanesOfWidth = !std::is_same_v<M, T> && sizeof(M) == sizeof(T);

template <class T, OtherLanesOfWidth<T> M>
Vec<T> Unless(Vec<M> mask, Vec<T> v) {
  return Unless(As<Vec<T>>(mask), v);
}

template <class T, OtherLanesOfWidth<T> M>
Vec<T> Select(Vec<M> mask, Vec<T> yes, Vec<T> no) {
  return Select(As<Vec<T>>(mask), yes, no);
}

// For one value, so that arithmetic written over lanes serves a pixel at a time as well.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T Select(bool mask, T yes, std::type_identity_t<T> no) { return mask ? yes : no; }

// Bit i is the top bit of lane i.
inline unsigned TopBits(U8x16 v) { return _mm_movemask_epi8(v.raw); }
inline unsigned TopBits(F32x4 v) { return _mm_movemask_ps(v.raw); }

template <class T>
bool Any(Vec<T> mask) {
  return TopBits(As<U8x16>(mask)) != 0;
}

// Saturating sums

inline U8x16 AddSaturated(U8x16 a, U8x16 b) { return U8x16::From(_mm_adds_epu8(a.raw, b.raw)); }
inline U16x8 AddSaturated(U16x8 a, U16x8 b) { return U16x8::From(_mm_adds_epu16(a.raw, b.raw)); }
inline I16x8 AddSaturated(I16x8 a, I16x8 b) { return I16x8::From(_mm_adds_epi16(a.raw, b.raw)); }
inline U8x16 SubSaturated(U8x16 a, U8x16 b) { return U8x16::From(_mm_subs_epu8(a.raw, b.raw)); }
inline U16x8 SubSaturated(U16x8 a, U16x8 b) { return U16x8::From(_mm_subs_epu16(a.raw, b.raw)); }
inline I16x8 SubSaturated(I16x8 a, I16x8 b) { return I16x8::From(_mm_subs_epi16(a.raw, b.raw)); }

// (a + b + 1) >> 1
inline U8x16 Average(U8x16 a, U8x16 b) { return U8x16::From(_mm_avg_epu8(a.raw, b.raw)); }
inline U16x8 Average(U16x8 a, U16x8 b) { return U16x8::From(_mm_avg_epu16(a.raw, b.raw)); }

// Order. With floats, Min and Max give their second argument when either is NaN.

inline U8x16 Min(U8x16 a, U8x16 b) { return U8x16::From(_mm_min_epu8(a.raw, b.raw)); }
inline U8x16 Max(U8x16 a, U8x16 b) { return U8x16::From(_mm_max_epu8(a.raw, b.raw)); }
inline I16x8 Min(I16x8 a, I16x8 b) { return I16x8::From(_mm_min_epi16(a.raw, b.raw)); }
inline I16x8 Max(I16x8 a, I16x8 b) { return I16x8::From(_mm_max_epi16(a.raw, b.raw)); }
inline U16x8 Min(U16x8 a, U16x8 b) { return a - SubSaturated(a, b); }
inline U16x8 Max(U16x8 a, U16x8 b) { return b + SubSaturated(a, b); }
inline I32x4 Min(I32x4 a, I32x4 b) { return Select(a < b, a, b); }
inline I32x4 Max(I32x4 a, I32x4 b) { return Select(a > b, a, b); }
inline F32x4 Min(F32x4 a, F32x4 b) { return F32x4::From(_mm_min_ps(a.raw, b.raw)); }
inline F32x4 Max(F32x4 a, F32x4 b) { return F32x4::From(_mm_max_ps(a.raw, b.raw)); }

inline I16x8 Abs(I16x8 v) { return I16x8::From(_mm_abs_epi16(v.raw)); }
inline I32x4 Abs(I32x4 v) { return I32x4::From(_mm_abs_epi32(v.raw)); }
inline F32x4 Abs(F32x4 v) { return Unless(F32x4(-0.0f), v); }
inline F64x2 Abs(F64x2 v) { return Unless(F64x2(-0.0), v); }

// Fixed-point products

// (a * b) >> 16
inline I16x8 MulHigh(I16x8 a, I16x8 b) { return I16x8::From(_mm_mulhi_epi16(a.raw, b.raw)); }
inline U16x8 MulHigh(U16x8 a, U16x8 b) { return U16x8::From(_mm_mulhi_epu16(a.raw, b.raw)); }

// (a * b + 0x4000) >> 15
inline I16x8 MulHighRounded(I16x8 a, I16x8 b) {
  return I16x8::From(_mm_mulhrs_epi16(a.raw, b.raw));
}

// a[0] + a[1], a[2] + a[3], ..., then b[0] + b[1], ...; the sums wrap.
inline I16x8 AddPairs(I16x8 a, I16x8 b) { return I16x8::From(_mm_hadd_epi16(a.raw, b.raw)); }
inline I16x8 AddPairs(const std::array<I16x8, 2>& halves) { return AddPairs(halves[0], halves[1]); }

// v[0] + v[1], v[2] + v[3], ..., in 16-bit lanes.
inline I16x8 AddPairs(U8x16 v) { return I16x8::From(_mm_maddubs_epi16(v.raw, _mm_set1_epi8(1))); }

// Lane i is a[2i] * b[2i] + a[2i + 1] * b[2i + 1]; the byte form saturates.
inline I32x4 MulAddPairs(I16x8 a, I16x8 b) { return I32x4::From(_mm_madd_epi16(a.raw, b.raw)); }
inline I16x8 MulAddPairs(U8x16 a, I8x16 b) { return I16x8::From(_mm_maddubs_epi16(a.raw, b.raw)); }

// Sums and products whose operands stay in the written order. Of two NaN operands the processor
// returns the first, so this fixes which payload a result carries; the operators leave the order to
// the compiler.

inline F32x4 AddInOrder(F32x4 a, F32x4 b) {
  asm("addps %1, %0" : "+x"(a.raw) : "x"(b.raw));
  return a;
}
inline F32x4 MulInOrder(F32x4 a, F32x4 b) {
  asm("mulps %1, %0" : "+x"(a.raw) : "x"(b.raw));
  return a;
}
inline F64x2 AddInOrder(F64x2 a, F64x2 b) {
  asm("addpd %1, %0" : "+x"(a.raw) : "x"(b.raw));
  return a;
}
inline F64x2 MulInOrder(F64x2 a, F64x2 b) {
  asm("mulpd %1, %0" : "+x"(a.raw) : "x"(b.raw));
  return a;
}
inline double AddInOrder(double a, double b) {
  asm("addsd %1, %0" : "+x"(a) : "x"(b));
  return a;
}
inline double MulInOrder(double a, double b) {
  asm("mulsd %1, %0" : "+x"(a) : "x"(b));
  return a;
}

// Reciprocals

// The processor's own estimate of 1 / v: its relative error is at most 1.5 / 4096, and its bits
// differ from one make to another.
inline F32x4 ReciprocalEstimate(F32x4 v) { return F32x4::From(_mm_rcp_ps(v.raw)); }

}  // namespace ovk
