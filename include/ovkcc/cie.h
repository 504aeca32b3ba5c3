/* CIE XYZ, L*a*b* and L*u*v*, from and to linear RGB with sRGB primaries and the D65 white.
 * Include ovkcc.h.
 *
 *   X = 0.412453 R + 0.357580 G + 0.180423 B      R =  3.240479 X - 1.537150 Y - 0.498535 Z
 *   Y = 0.212671 R + 0.715160 G + 0.072169 B      G = -0.969256 X + 1.875991 Y + 0.041556 Z
 *   Z = 0.019334 R + 0.119193 G + 0.950227 B      B =  0.055648 X - 0.204043 Y + 1.057311 Z
 *
 * No transfer curve is applied: the matrices act on the samples as they are. Any size from 1 x 1;
 * steps are not tested. The functions return StatusOk, StatusNullPointer or StatusBadSize. Alpha
 * in a source is ignored; in a destination it is neither read nor written.
 *
 * Samples: 8u and 16u as they are; 16s offset binary, a sample s standing for s + 32768, so that
 * the 16s result is the 16u result of the offset samples, less 32768; 32f nominally 0..1.
 */
#ifndef OVKCC_CIE_H
#define OVKCC_CIE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* XYZ keeps the scale of the samples: white 255, 255, 255 gives 242, 255, 255. 8u is fixed point,
 * the last width % 8 pixels of a C3 row (width % 4 of an AC4 row) in another precision than the
 * rest, so that white has Y = 254 there. 16u and 16s truncate toward zero and saturate (only Z can
 * leave the range). 32f leaves X and Y as they are and clamps Z to 0..1, NaN to 0. Steps of 16-bit
 * and float images lose what is not a whole number of samples. */
Status OVK_CALL ovkiRGBToXYZ_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToXYZ_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);

/* RGB from XYZ, with steps as above. 8u is fixed point like the forward functions, saturated to
 * 0..255. 16u and 16s truncate toward zero and saturate. 32f clamps each channel to 0..1; NaN
 * stays NaN. */
Status OVK_CALL ovkiXYZToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiXYZToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);

/* L*a*b*, from RGB or BGR to L, a, b, and back. BGR and RGB forms give the same Lab for the same
 * colour, to the bit. Cube roots are those of the standard double-precision power function; the
 * inverse cubes with no linear segment, so that black decodes to 1, 1, 1 in 8u.
 *   32f  L in 0..100 for RGB in 0..1; a and b unscaled; nothing clamped
 *   8u   L * 255 / 100, a + 128, b + 128, rounded half up; RGB from 8u Lab is rounded and clamped
 *   16u  L * 65535 / 100, (a + 128) * 255, (b + 128) * 255, truncated; RGB from 16u Lab is
 *        truncated and clamped
 * Steps are used in bytes as they are. */
Status OVK_CALL ovkiBGRToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLab_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiBGRToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToLab_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiBGRToLab_8u16u_C3R(const uint8_t* src, int srcStep, uint16_t* dst, int dstStep,
                                       ImageSize roiSize);
Status OVK_CALL ovkiLabToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLabToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLabToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiLabToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiLabToBGR_16u8u_C3R(const uint16_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);

/* L*u*v* from RGB or BGR. The integer encodings map L in 0..100, u in -134..220 and v in
 * -140..122 onto the range of the type:
 *   32f  L in 0..100 for RGB in 0..1, u and v unscaled; nothing clamped. Black gives 0, -0, -0;
 *        Y beyond the cube-root table (above about 1.008) or NaN takes L = 116 cbrt(Y) - 16.
 *   8u   L * 255 / 100 (truncated), (u + 134) * 255 / 354 and (v + 140) * 255 / 262 (rounded)
 *   16u  L * 655.35, (u + 134) * 185.12712, (v + 140) * 250.13359 + 0.5, converted to integers and
 *        saturated; 16s is that less 32768
 * 8u takes the cube root from the standard power function; 32f and 16-bit take it from a table
 * and a series, and divide by the processor's reciprocal estimate refined once, so their last bits
 * vary by processor. The last width % 4 pixels of a 32f or 16-bit row are converted in another
 * precision than the rest (one unit, or the last bit, apart); white has L = 65534 in 16u but in the
 * tail of a C3 row. Steps of 16-bit images lose what is not a whole number of samples. */
Status OVK_CALL ovkiBGRToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiBGRToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiRGBToLUV_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);

/* RGB or BGR from L*u*v* in the encodings above. A lightness below 9e-5 (or NaN) gives black. 32f
 * is clamped to 0..1, NaN staying NaN; integers are clamped to their range. 8u RGB converts all
 * but the last width % 8 pixels of a C3 row (width % 4 of an AC4 row) with reciprocal estimates
 * and truncation, the rest, and every BGR pixel, with divisions and rounding: equal pixels can
 * come out a unit or two apart. 16-bit rows do so with their last width % 4 pixels. Results that
 * depend on the reciprocal estimate vary by processor. Steps of 16-bit and float images lose what
 * is not a whole number of samples. */
Status OVK_CALL ovkiLUVToBGR_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiLUVToBGR_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_16s_C3R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiLUVToRGB_16s_AC4R(const int16_t* src, int srcStep, int16_t* dst, int dstStep,
                                      ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
