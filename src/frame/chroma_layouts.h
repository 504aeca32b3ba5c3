// The geometry of 8-bit images with subsampled chroma.
#pragma once

#include "frame/image.h"

namespace ovk {

// How many luma pixels one chroma sample serves.
constexpr ImageSize Sampling422{2, 1};
constexpr ImageSize Sampling420{2, 2};
constexpr ImageSize Sampling411{4, 1};
constexpr ImageSize Sampling1620{4, 4};

// Which of the two chroma planes, or of the two samples of a pair, comes first.
enum class ChromaOrder { CbCr, CrCb };

// A luma plane and two chroma planes.
template <ImageSize S, ChromaOrder O = ChromaOrder::CbCr>
struct LayoutP3 {
  using Sample = uint8_t;
  static constexpr ImageSize Sampling = S;
  static constexpr ChromaOrder Order = O;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{1, S.width, S.height},
                                     PlaneShape{1, S.width, S.height}};
};

// A luma plane and a plane of chroma pairs.
template <ImageSize S, ChromaOrder O = ChromaOrder::CbCr>
struct LayoutP2 {
  using Sample = uint8_t;
  static constexpr ImageSize Sampling = S;
  static constexpr ChromaOrder Order = O;
  static constexpr std::array Planes{PlaneShape{1}, PlaneShape{2, S.width, S.height}};
};

// Packed 4:2:2: every pixel has its luma byte and, in turns, one of its pair's two chroma bytes.
template <int LumaByte, ChromaOrder O>
struct LayoutC2 {
  using Sample = uint8_t;
  static constexpr ImageSize Sampling = Sampling422;
  static constexpr ChromaOrder Order = O;
  static constexpr bool LumaFirst = LumaByte == 0;
  static constexpr std::array Planes{PlaneShape{2}};
};

using PackedYCbCr = LayoutC2<0, ChromaOrder::CbCr>;  // Y0 Cb Y1 Cr
using PackedYCrCb = LayoutC2<0, ChromaOrder::CrCb>;  // Y0 Cr Y1 Cb
using PackedCbYCr = LayoutC2<1, ChromaOrder::CbCr>;  // Cb Y0 Cr Y1

}  // namespace ovk
