/* Bit-depth reduction and tone mapping. Include ovkcc.h. */
#ifndef OVKCC_TONE_H
#define OVKCC_TONE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The channel codes of ovkiReduceBitsGetBufferSize. The size is the same for each. */
enum {
  ReduceBitsChannelsC1 = 1,
  ReduceBitsChannelsC3 = 3,
  ReduceBitsChannelsC4 = 4, /* C4 and AC4 */
  ReduceBitsChannelsAny = 9
};

/* The size in bytes of the work buffer that a bit reduction of a region this wide needs with this
 * noise and dither method; 0 where it needs none. Only the width is used. Checks, in order:
 * StatusNullPointer, StatusBadSize (a width below 1), StatusBadChannels, StatusBadNoise,
 * StatusBadDitherType, and StatusBadSize again where the size would not fit an int. On an error
 * nothing is stored. */
Status OVK_CALL ovkiReduceBitsGetBufferSize(int channels, ImageSize roiSize, uint32_t noise,
                                            DitherType ditherType, int* bufferSize);

/* Bit reduction: every sample goes to one of `levels` evenly spaced levels of the destination's
 * range, 2..256 for 8u and 2..65536 for 16u and 16s destinations. 16s samples count from -32768
 * and 32f samples from 0 to 1; a float beyond that range gives an end of the destination's range,
 * and so does NaN (the lowest) and either infinity. `noise` (0..100) is the share of a level step
 * by which noise moves each threshold; DitherNone ignores it.
 *
 * C1, C3 and C4 reduce every channel; AC4 reduces three and neither reads nor writes the fourth
 * of the destination. Error diffusion reduces the channels one after the other, each from zero
 * error at the top of the region; ordered dither starts its matrix at the region's top left, and
 * writes AC4 rows of bytes past the cache, complete for any thread that synchronises with the
 * caller.
 *
 * `buffer` holds at least what ovkiReduceBitsGetBufferSize gives, at any address; error diffusion
 * needs it, and DitherBayer with noise; otherwise it may be null. The result does not depend on
 * what it held. Checks, in order: StatusNullPointer (src, dst), StatusBadSize, StatusBadNoise,
 * StatusBadLevels, then StatusNullPointer for a missing buffer or StatusBadDitherType.
 *
 * Kept for callers' sake: a level that lands a fraction below a whole number is written one
 * lower (white as 254 for some level counts); and the steps of every method except DitherNone and
 * the four-channel DitherBayer are rounded down to whole samples. */
Status OVK_CALL ovkiReduceBits_16s8u_AC4R(const int16_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, uint32_t noise,
                                          DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s8u_C1R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s8u_C3R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s8u_C4R(const int16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                        ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                        uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s_C1R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16s_C4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_16u8u_AC4R(const uint16_t* src, int srcStep, uint8_t* dst,
                                          int dstStep, ImageSize roiSize, uint32_t noise,
                                          DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u8u_C1R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u8u_C4R(const uint16_t* src, int srcStep, uint8_t* dst,
                                         int dstStep, ImageSize roiSize, uint32_t noise,
                                         DitherType ditherType, uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst,
                                        int dstStep, ImageSize roiSize, uint32_t noise,
                                        DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u_C1R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_16u_C4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_32f16s_AC4R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                           ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                           uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16s_C1R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16s_C3R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16s_C4R(const float* src, int srcStep, int16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_32f16u_AC4R(const float* src, int srcStep, uint16_t* dst,
                                           int dstStep, ImageSize roiSize, uint32_t noise,
                                           DitherType ditherType, uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16u_C1R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16u_C3R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f16u_C4R(const float* src, int srcStep, uint16_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_32f8u_AC4R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                          uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f8u_C3R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_32f8u_C4R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                         ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                         uint32_t levels, uint8_t* buffer);

Status OVK_CALL ovkiReduceBits_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                       uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_8u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer);
Status OVK_CALL ovkiReduceBits_8u_C4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize, uint32_t noise, DitherType ditherType,
                                      uint32_t levels, uint8_t* buffer);

/* Reduction of 8-bit images to one bit per pixel, most significant bit first: pixel x of a row
 * lies at bit 7 - (o + x) % 8 of byte (o + x) / 8, o = dstBitOffset % 8 (a quirk that stays: the
 * offset's higher bits are ignored). Bits of the first and last byte that hold no pixel keep their
 * values. A bit is 1 where the pixel is above `threshold` (its low 8 bits), by the pixel itself
 * (DitherNone) or after integer Stucki error diffusion (DitherStucki, which needs `buffer`). The
 * reserved arguments are not read. Returns StatusOk, StatusNullPointer, StatusBadSize (also for a
 * negative offset) or StatusBadDitherType. */
Status OVK_CALL ovkiReduceBits_8u1u_C1R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                        int dstBitOffset, ImageSize roiSize, int reserved1,
                                        int reserved2, DitherType ditherType, uint32_t threshold,
                                        uint8_t* buffer);

/* Tone mapping of float images to 8 bits: trunc(sample x k) within 0..255, with k = 255 over the
 * region's maximum (Linear) or over twice its mean (Mean). A product beyond 255, +infinity
 * included, gives 255 and NaN gives 0. A negative statistic writes nothing and returns
 * StatusNoOperation; one that is zero, tiny or NaN sets the region to 0. srcStep is a multiple of
 * 4 (the statistic takes it as it is, the mapping rounds each row's offset down to whole floats).
 * The destination may be the source itself. Returns
 * StatusOk, StatusNoOperation, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiToneMapLinear_32f8u_C1R(const float* src, int srcStep, uint8_t* dst,
                                            int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiToneMapMean_32f8u_C1R(const float* src, int srcStep, uint8_t* dst, int dstStep,
                                          ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
