/* The types that all of ovkCC shares. Include ovkcc.h. */
#ifndef OVKCC_TYPES_H
#define OVKCC_TYPES_H

#include <stdint.h>

/* On 32-bit Windows every function removes its own arguments from the stack. */
#if defined(_WIN32) && !defined(_WIN64)
#define OVK_CALL __stdcall
#else
#define OVK_CALL
#endif

/* Zero is success. A negative value is an error, and nothing was written. A positive value is a
 * warning: the call did part or none of its work. */
typedef int32_t Status;
enum {
  StatusOk = 0,
  StatusNoOperation = 1,     /* a tone map found a negative statistic and wrote nothing */
  StatusOddSize = 35,        /* the size is not a whole number of chroma blocks */
  StatusBadArgument = -5,    /* not a BayerGrid, or a FilterLayout that selects no band */
  StatusBadSize = -6,        /* a width or height that the function cannot take */
  StatusNullPointer = -8,    /* a pointer that the function needs is null */
  StatusBadStep = -14,       /* a step below 1, in the functions that test steps */
  StatusBadChannels = -47,   /* not a channel code */
  StatusBadRange = -49,      /* a value range whose maximum is not above its minimum */
  StatusBadLevels = -54,     /* fewer than 2 levels, or more than the destination can hold */
  StatusBadNoise = -55,      /* a noise level outside 0..100 */
  StatusBadDitherType = -224 /* not a DitherType that the function offers */
};

/* In pixels; for subsampled images, in luma pixels. */
typedef struct ImageSize {
  int32_t width;
  int32_t height;
} ImageSize;

/* A region inside an image, in pixels from its top left corner. */
typedef struct ImageRect {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
} ImageRect;

/* The 2 x 2 colour-filter pattern at the origin of the whole image, top row first. */
typedef int32_t BayerGrid;
enum { BayerGridBGGR = 0, BayerGridRGGB = 1, BayerGridGBRG = 2, BayerGridGRBG = 3 };

/* How a bit reduction chooses between the two levels around a sample. */
typedef int32_t DitherType;
enum {
  DitherNone = 0,              /* the nearest level */
  DitherFloydSteinberg = 1,    /* error diffusion over two rows */
  DitherJarvisJudiceNinke = 2, /* error diffusion over three rows */
  DitherStucki = 3,            /* the same with sharper weights */
  DitherBayer = 4              /* ordered dithering with a 4 x 4 matrix */
};

/* Which horizontal band of an image one call of a band-wise filter converts. */
typedef int32_t FilterLayout;
enum {
  FilterLayoutFirst = 1,
  FilterLayoutMiddle = 4,
  FilterLayoutLast = 16,
  FilterLayoutWhole = FilterLayoutFirst | FilterLayoutMiddle | FilterLayoutLast
};

#endif
