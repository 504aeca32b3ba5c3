// The bit reductions of every type pair and layout but one bit, and the size of their work buffer.

#include <climits>

#include "frame/exports.h"
#include "tone/reduce_bits.h"

namespace ovk {

using namespace tone;

// Works out how many bytes of scratch space a reduction needs, then exposes the reductions as thin
// entry points. The size query adds up rows of carried error, noise tables with their generator
// states, and slack for alignment. The entry points after it fix a sample pair and a layout as
// template arguments, hand their arguments on unchanged to ReduceBits and return its status.
// Nothing is kept here between calls, so a caller asks for the size with the width, noise and
// dither type it will use, allocates that much and passes the buffer to the reduction.
Status OVK_CALL ovkiReduceBitsGetBufferSize(int channels, ImageSize roiSize, uint32_t noise,
                                            DitherType ditherType, int* bufferSize) {
  // Each failing check, down to the one on the final size, returns before *bufferSize is written,
  // so on an error the caller's integer keeps its old value.
  if (bufferSize == nullptr) return StatusNullPointer;
  // Only the width is tested, because the scratch space holds a few rows whatever the height: a
  // region of width 100 and height 0 still gets an answer.
  if (roiSize.width < 1) return StatusBadSize;
  // The count is checked but enters none of the sums below, so the accepted values all give the
  // same size for the same width, noise and dither type.
  if (channels != 1 && channels != 3 && channels != 4 && channels != 9) return StatusBadChannels;
  // The amount is unsigned, so a negative number from the caller arrives as a huge one. The test
  // stands before the switch, so an amount out of range fails even for DitherNone, which needs no
  // tables.
  if (noise > MostNoise) return StatusBadNoise;

  // Widened before the multiplications below: at 12 bytes a pixel, a 32-bit product would already
  // overflow at a width of 178,956,971.
  const int64_t w = roiSize.width;
  int64_t errorRows = 0;
  switch (ditherType) {
    // Rounding to the nearest level carries nothing from pixel to pixel. The early return also
    // skips the sum below, which would add the noise tables for any noise other than 0.
    case DitherNone:
      *bufferSize = 0;
      return StatusOk;
    // The error reaches one pixel to either side and one row down, hence two rows with two spare
    // entries each. For w = 100 that is 2 x 102 x 4 = 816 bytes, the same as 8 x 100 + 16.
    case DitherFloydSteinberg:
      errorRows = 8 * w + 16;  // two rows of w + 2 floats
      break;
    // These two reach two pixels to either side and two rows down. For w = 100 the sum is 3 x 104
    // x 4 = 1248 bytes. StuckiBits clears exactly this many and puts pixel 0 at entry 2 of each
    // row, so its row length and this formula must change together.
    case DitherJarvisJudiceNinke:
    case DitherStucki:
      errorRows = 12 * w + 48;  // three rows of w + 4 floats, or of 32-bit integers for one bit
      break;
    // Ordered dither carries no error, so only noise makes it need a buffer. With noise 0 the
    // answer is 0, and ReduceBayer accordingly takes no buffer at all.
    case DitherBayer:
      break;
    default:
      return StatusBadDitherType;
  }
  int32_t stateBytes = 0;
  NoiseGenStateSize(&stateBytes);
  // Rounds up to a multiple of 16 by integer division: a state of 56 bytes gives 71 / 16 = 4, so
  // 64, while one of 64 bytes would stay at 64.
  const int64_t roundedState = (stateBytes + 15) / 16 * 16;
  // Noise adds the same amount at every width: the tables and room for two rounded states, 128
  // bytes for states of 56. BuildNoiseTables receives a pointer without a length, so it cannot
  // notice a short buffer; this sum has to cover whatever it places there.
  const int64_t used = errorRows + (noise != 0 ? NoiseTablesBytes + 2 * roundedState : 0);
  // The drivers pass the caller's pointer through AlignWorkBuffer first, and the slack leaves
  // `used` bytes beyond the aligned start. A need of 0 stays 0 and gets no slack.
  const int64_t size = used == 0 ? 0 : used + WorkBufferAlignment;
  // With Floyd-Steinberg the limit lies near a width of 268 million pixels, with the three-row
  // kernels near 179 million.
  if (size > INT_MAX) return StatusBadSize;  // the size would not fit the caller's integer
  *bufferSize = static_cast<int>(size);
  return StatusOk;
}

// For this pair BayerStores picks the masked streaming stores only without noise: the source is
// neither 8u nor 16u, so the noisy kernel writes through the cache.
Status OVK_CALL ovkiReduceBits_16s8u_AC4R(const int16_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, uint32_t noise,
                                          DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  // The layout appears only in this template argument, since the four 16s8u entry points share one
  // parameter list. Naming another layout here would still compile and treat the channels wrongly.
  return ReduceBits<Pair16s8u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

// In ordered dither without noise, a sample 0.4 of a step above a level, in matrix row 0, goes up
// where the entry is 0 or 2/15 and stays down where it is 8/15 or 10/15. The comparison is strict,
// so a sample exactly on a level stays there even at entry 0.
Status OVK_CALL ovkiReduceBits_16s8u_C1R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s8u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16s8u_C3R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s8u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

// Noisy ordered dither truncates its levels for Layout::C4 alone. With four intervals on bytes the
// first level is 63.75, stored as 63 here but rounded to 64 in the other layouts, so results need
// not match between them.
Status OVK_CALL ovkiReduceBits_16s8u_C4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s8u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

// The destination samples are two bytes wide, so BayerStores yields cached stores with and without
// noise.
Status OVK_CALL ovkiReduceBits_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                        uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                          levels, buffer);
}

// NearestLevel computes the level on a scale from 0 to DstTop and subtracts DstOffset last, which
// moves it into the signed range.
Status OVK_CALL ovkiReduceBits_16s_C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

// The steps count bytes although the pointers are typed: a tightly packed row of 100 pixels here
// has a step of 600, not 300.
Status OVK_CALL ovkiReduceBits_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16s_C4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16s, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

// Ordered dither streams its stores for this pair with and without noise. The fence after a
// streamed row orders those stores before later ones, so another thread told of the finished image
// does not see stale pixels.
Status OVK_CALL ovkiReduceBits_16u8u_AC4R(const uint16_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, uint32_t noise,
                                          DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u8u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

// With noise 20 the offsets in ordered dither span -0.2 to 0.2 of a step. Matrix entry 8/15 then
// gives thresholds from about 0.33 to 0.73, and entry 0 can fall below zero, where even a sample
// exactly on a level moves up.
Status OVK_CALL ovkiReduceBits_16u8u_C1R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u8u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u8u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16u8u_C4R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u8u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize, uint32_t noise,
                                        DitherType ditherType, uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                          levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16u_C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

// The matrix row is counted from the top of the region. An image reduced in separate bands keeps
// one unbroken pattern without noise only if each band but the last has a height divisible by 4.
Status OVK_CALL ovkiReduceBits_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

Status OVK_CALL ovkiReduceBits_16u_C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair16u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16s_AC4R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                           ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                           uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16s, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                             levels, buffer);
}

// NearestLevel takes float samples on the unit scale as they are. With four intervals, 1.2 gives
// the level 1 and a remainder of 0.2, above the half step of 0.125, so it becomes 1.25 and relies
// on the saturating store.
Status OVK_CALL ovkiReduceBits_32f16s_C1R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16s, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16s_C3R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16s, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16s_C4R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16s, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16u_AC4R(const float* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize, uint32_t noise,
                                           DitherType ditherType, uint32_t levels,
                                           uint8_t* buffer) {
  return ReduceBits<Pair32f16u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                             levels, buffer);
}

// Noisy ordered dither rebuilds its tables in `buffer` on each call, so the buffer can be reused
// afterwards, but calls running at the same time need one each.
Status OVK_CALL ovkiReduceBits_32f16u_C1R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16u_C3R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f16u_C4R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f16u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

// As the source is float, ordered dither streams its stores here only when there is no noise.
Status OVK_CALL ovkiReduceBits_32f8u_AC4R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f8u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                            levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f8u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f8u_C3R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f8u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_32f8u_C4R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair32f8u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                           levels, buffer);
}

Status OVK_CALL ovkiReduceBits_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair8u, Layout::AC4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                         levels, buffer);
}

// To the nearest of three intervals, sample 100 is 0.392 on the unit scale. Its lower level is
// 1/3, the remainder 0.059 is below the half step of 0.167, and 85 is written.
Status OVK_CALL ovkiReduceBits_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair8u, Layout::C1>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                        levels, buffer);
}

Status OVK_CALL ovkiReduceBits_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair8u, Layout::C3>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                        levels, buffer);
}

Status OVK_CALL ovkiReduceBits_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer) {
  return ReduceBits<Pair8u, Layout::C4>(src, srcStep, dst, dstStep, roiSize, noise, ditherType,
                                        levels, buffer);
}

}  // namespace ovk
