/* From RGB and BGR to luma and chroma. Include ovkcc.h; see also lumachroma.h. */
#ifndef OVKCC_LUMACHROMA_ENCODE_H
#define OVKCC_LUMACHROMA_ENCODE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* RGB to YCbCr. Any size from 1 x 1. Alpha in a source is ignored; in a destination it is neither
 * read nor written. Returns StatusOk, StatusNullPointer or StatusBadSize. */
Status OVK_CALL ovkiRGBToYCbCr_8u_C3R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                      ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr_8u_AC4R(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep,
                                       ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr_8u_C3P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                        int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr_8u_AC4P3R(const uint8_t* src, int srcStep, uint8_t* const dst[3],
                                         int dstStep, ImageSize roiSize);
Status OVK_CALL ovkiRGBToYCbCr_8u_P3R(const uint8_t* const src[3], int srcStep,
                                      uint8_t* const dst[3], int dstStep, ImageSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
