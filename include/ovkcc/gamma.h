/* Gamma correction by the BT.709 transfer curve. Include ovkcc.h.
 *
 *   forward  f(v) = 4.5 v for v < 0.018, otherwise 1.099 v^0.45 - 0.099
 *   inverse  g(v) = v / 4.5 for v < 0.0812, otherwise ((v + 0.099) / 1.099)^(1 / 0.45)
 *
 * on values v scaled to 0..1. The inverse's knee is 0.0812, not 4.5 x 0.018: the inverse steps down
 * there (0.018044 to 0.017989), and callers count on that step, so it stays.
 *
 * Every colour sample is corrected by itself; alpha is neither read nor written. Planar images
 * take three planes with one step. Any size from 1 x 1. Steps are tested: a step below 1 gives
 * StatusBadStep, so bottom-up images are refused. The checks run in the order null pointers (the
 * array, then source planes 0 to 2, then destination planes 0 to 2), size, steps.
 */
#ifndef OVKCC_GAMMA_H
#define OVKCC_GAMMA_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 8u and 16u: one read of a constant table per sample, which maps 0 to 0 and the largest value to
 * itself. The 16-bit inverse falls by 3 from 5321 to 5322, where the curve steps down. Returns
 * StatusOk, StatusNullPointer, StatusBadSize or StatusBadStep. */
Status OVK_CALL ovkiGammaFwd_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                    ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_C3IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_AC4IR(uint8_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_P3R(const uint8_t* const src[3], int srcStep, uint8_t* const dst[3],
                                    int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_8u_IP3R(uint8_t* const srcDst[3], int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_P3R(const uint16_t* const src[3], int srcStep,
                                     uint16_t* const dst[3], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaFwd_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_C3R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                     ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_C3IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_AC4R(const uint16_t* src, int srcStep, uint16_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_AC4IR(uint16_t* srcDst, int srcDstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_P3R(const uint16_t* const src[3], int srcStep,
                                     uint16_t* const dst[3], int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiGammaInv_16u_IP3R(uint16_t* const srcDst[3], int srcDstStep, ImageSize roiSize);

/* 32f: samples in valueMin..valueMax are corrected on that range, (valueMax - valueMin) f((x -
 * valueMin) / (valueMax - valueMin)) + valueMin; samples outside it take the same formulas, NaN
 * stays NaN. The range is tested first, before the pointers: StatusBadRange when it is not above
 * 0 (a NaN range is accepted, and gives NaN on the power segment). Results agree with the curve in
 * single precision to a unit or two in the last place; how each function forms its normalised
 * value and its power decides those last bits. Returns StatusOk, StatusBadRange,
 * StatusNullPointer, StatusBadSize or StatusBadStep. */
Status OVK_CALL ovkiGammaFwd_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize, float valueMin, float valueMax);
Status OVK_CALL ovkiGammaFwd_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax);
Status OVK_CALL ovkiGammaFwd_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize, float valueMin, float valueMax);
Status OVK_CALL ovkiGammaFwd_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                       float valueMin, float valueMax);
Status OVK_CALL ovkiGammaFwd_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                     int dstStep, ImageSize roiSize, float valueMin,
                                     float valueMax);
Status OVK_CALL ovkiGammaFwd_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax);
Status OVK_CALL ovkiGammaInv_32f_C3R(const float* src, int srcStep, float* dst, int dstStep,
                                     ImageSize roiSize, float valueMin, float valueMax);
Status OVK_CALL ovkiGammaInv_32f_C3IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax);
Status OVK_CALL ovkiGammaInv_32f_AC4R(const float* src, int srcStep, float* dst, int dstStep,
                                      ImageSize roiSize, float valueMin, float valueMax);
Status OVK_CALL ovkiGammaInv_32f_AC4IR(float* srcDst, int srcDstStep, ImageSize roiSize,
                                       float valueMin, float valueMax);
Status OVK_CALL ovkiGammaInv_32f_P3R(const float* const src[3], int srcStep, float* const dst[3],
                                     int dstStep, ImageSize roiSize, float valueMin,
                                     float valueMax);
Status OVK_CALL ovkiGammaInv_32f_IP3R(float* const srcDst[3], int srcDstStep, ImageSize roiSize,
                                      float valueMin, float valueMax);

#ifdef __cplusplus
}
#endif

#endif
