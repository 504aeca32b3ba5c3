// The coefficient sets, in the integer forms that the kernels use. Qn and Fn stand for the real
// coefficient times 2^n. Some forms are a unit or two off that; callers' results depend on it.
#pragma once

#include <cstdint>

namespace ovk::lumachroma {

// One row of a matrix from R, G, B.
struct Weights {
  int32_t r, g, b;
};

struct ForwardMatrix {
  Weights y, cb, cr;
};

// The matrix to R, G, B. All are magnitudes: the two green terms are subtracted.
struct InverseMatrix {
  int32_t y, crToR, crToG, cbToG, cbToB;
  int32_t lumaOffset = 16;  // what is taken from Y before it is weighed
};

// The same matrix in finer units, each weight k times as large.
constexpr InverseMatrix Multiplied(InverseMatrix m, int32_t k) {
  return {k * m.y, k * m.crToR, k * m.crToG, k * m.cbToG, k * m.cbToB, m.lumaOffset};
}

// What a form that takes the bytes as they stand subtracts from its red, green and blue chroma
// terms instead: both offsets and the rounding half, in the form's own units. Green's terms are
// subtracted from luma, so its offset is added.
struct FoldedOffsets {
  int32_t r, g, b;
};

constexpr int LumaOffset = 16;
constexpr int ChromaOffset = 128;

// BT.601, video range.
//   Y  =  0.257 R + 0.504 G + 0.098 B +  16     R = 1.164 y + 1.596 cr
//   Cb = -0.148 R - 0.291 G + 0.439 B + 128     G = 1.164 y - 0.813 cr - 0.392 cb
//   Cr =  0.439 R - 0.368 G - 0.071 B + 128     B = 1.164 y            + 2.017 cb
struct CoefSet601 {
  static constexpr ForwardMatrix ForwardQ16{
      {16843, 33030, 6423}, {-9699, -19071, 28770}, {28770, -24117, -4653}};
  static constexpr ForwardMatrix ForwardQ14{
      {4211, 8258, 1606}, {-2425, -4768, 7193}, {7193, -6029, -1163}};
  static constexpr Weights LumaQ15{8422, 16515, 3212};

  static constexpr InverseMatrix InverseQ16{76284, 104595, 53281, 25690, 132186};
  static constexpr InverseMatrix SecondInverseQ16{76282, 104593, 53279, 25689, 132184};
  static constexpr InverseMatrix InverseF12{4769, 6537, 3330, 1605, 8263};
  static constexpr InverseMatrix InverseF12AsQ16 = Multiplied(InverseF12, 16);
  static constexpr InverseMatrix InverseF13{9535, 13074, 6660, 3211, 16523};
  static constexpr InverseMatrix SecondInverseF13{9536, 13074, 6660, 3203, 16523};

  // Offsets folded into F12 chroma terms, which then take raw bytes. The second set is a unit or
  // so off in four places, and its green up to one unit darker.
  static constexpr FoldedOffsets FoldedF12{1779, 1089, 2211};
  static constexpr InverseMatrix SecondInverseF12{4768, 6537, 3330, 1606, 8262};
  static constexpr FoldedOffsets SecondFoldedF12{1779, 1084, 2210};
  // A third set of offsets, with which Y = 16 and neutral chroma give exactly 0.
  static constexpr FoldedOffsets ThirdFoldedF12{1783, 1085, 2214};
  // A third F12 form, a unit low in four weights, for a form that truncates.
  static constexpr InverseMatrix ThirdInverseF12{4767, 6537, 3330, 1605, 8261};
  // A third Q16 form, 10 above the reference in luma and 65 below it in Cb to green.
  static constexpr InverseMatrix ThirdInverseQ16{76294, 104595, 53281, 25625, 132186};

  // Luma in Q15 and chroma in Q16, for products of 256 x a sample and of 32 x a sum of four.
  static constexpr ForwardMatrix ForwardQ15Q16{LumaQ15, ForwardQ16.cb, ForwardQ16.cr};

  // Chroma filtered across three pixels with the weights 1/2 for the middle one and 1/4 for each
  // neighbour, each folded into Q15 coefficients of its own.
  static constexpr Weights CbHalfQ15{-2426, -4769, 7193}, CbQuarterQ15{-1213, -2385, 3596};
  static constexpr Weights CrHalfQ15{7193, -6030, -1164}, CrQuarterQ15{3596, -3015, -582};
};

// BT.709, video range.
//   Y  =  0.183 R + 0.614 G + 0.062 B +  16     R = 1.164 y + 1.793 cr
//   Cb = -0.101 R - 0.338 G + 0.439 B + 128     G = 1.164 y - 0.534 cr - 0.213 cb
//   Cr =  0.439 R - 0.399 G - 0.040 B + 128     B = 1.164 y            + 2.115 cb
struct CoefSet709Csc {
  static constexpr ForwardMatrix ForwardQ16{
      {11993, 40239, 4063}, {-6619, -22151, 28770}, {28770, -26149, -2621}};
  static constexpr Weights LumaQ15{5997, 20120, 2032};
  static constexpr ForwardMatrix ForwardQ15Q16{LumaQ15, ForwardQ16.cb, ForwardQ16.cr};

  static constexpr InverseMatrix InverseQ16{76284, 117506, 34996, 13959, 138609};
  static constexpr InverseMatrix InverseF13{9535, 14688, 4375, 1745, 17326};
};

// BT.709 for RGB that is already in 16..235.
//   Y  =  0.213 R + 0.715 G + 0.072 B           R = Y + 1.540 cr
//   Cb = -0.117 R - 0.394 G + 0.511 B + 128     G = Y - 0.459 cr - 0.183 cb
//   Cr =  0.511 R - 0.464 G - 0.047 B + 128     B = Y            + 1.816 cb
struct CoefSet709Hdtv {
  static constexpr ForwardMatrix ForwardQ16{
      {13959, 46858, 4719}, {-7668, -25821, 33489}, {33489, -30409, -3080}};
  static constexpr ForwardMatrix ForwardQ15{
      {6980, 23429, 2359}, {-3834, -12911, 16744}, {16744, -15204, -1540}};

  static constexpr InverseMatrix InverseQ16{65536, 100925, 30081, 11993, 119013, 0};
  static constexpr InverseMatrix InverseF13{8192, 12616, 3760, 1499, 14877, 0};
};

// Analogue YUV, full range.
//   Y = 0.299 R + 0.587 G + 0.114 B             R = Y + 1.140 v
//   U = 0.492 (B - Y) + 128                     G = Y - 0.581 v - 0.394 u
//   V = 0.877 (R - Y) + 128                     B = Y           + 2.032 u
struct CoefSetYuv {
  static constexpr Weights LumaQ16{19595, 38470, 7471};
  static constexpr int32_t UQ16 = 32244;  // on B - Y
  static constexpr int32_t VQ16 = 57475;  // on R - Y
  // Luma that sums to 65535, so that white gives 254, and U and V straight from R, G, B.
  static constexpr Weights LightLumaQ16{19595, 38469, 7471};
  static constexpr Weights DirectUQ15{-4816, -9469, 14286}, DirectVQ15{20152, -16875, -3276};
  // The forms of 16-bit products: luma in Q15, which sums to 32769, and in Q14.
  static constexpr Weights LumaQ15{9798, 19235, 3736};
  static constexpr int32_t UQ15 = 16121, VQ15 = 28737;
  static constexpr Weights LumaQ14{4899, 9617, 1868};
  static constexpr int32_t UQ14 = 8061, VQ14 = 14369;

  static constexpr InverseMatrix InverseQ16{65536, 74711, 38076, 25821, 133169, 0};
  static constexpr InverseMatrix LesserInverseQ16{65536, 74710, 38075, 25820, 133168, 0};
  // The same weights a unit or two apart in F13 and F12; the luma weight is one, so that luma
  // passes as it is. The first F13 set also serves as Q16 in whole multiples of 8.
  static constexpr InverseMatrix InverseF13{8192, 9338, 4759, 3227, 16645, 0};
  static constexpr InverseMatrix SecondInverseF13{8192, 9339, 4760, 3228, 16646, 0};
  static constexpr InverseMatrix ThirdInverseF13{8192, 9338, 4759, 3227, 16646, 0};
  static constexpr InverseMatrix InverseF12{4096, 4669, 2380, 1614, 8323, 0};
  static constexpr InverseMatrix InverseF13AsQ16 = Multiplied(InverseF13, 8);
};

}  // namespace ovk::lumachroma
