/* Converts an RGB frame to 4:2:0 in three planes (I420), Y and then Cb and Cr at half size, and
 * back. */
#include <ovkcc.h>
#include <stdio.h>
#include <string.h>

enum { W = 1920, H = 1080 };
static uint8_t rgb[H][W][3], y[H][W], cb[H / 2][W / 2], cr[H / 2][W / 2], back[H][W][3];

int main(void) {
  memset(rgb, 200, sizeof rgb); /* a light gray frame */
  uint8_t* const planes[3] = {y[0], cb[0], cr[0]};
  /* The same planes, to read: in C an array of uint8_t* does not pass for one of const uint8_t*. */
  const uint8_t* const encoded[3] = {y[0], cb[0], cr[0]};
  const int steps[3] = {W, W / 2, W / 2}; /* bytes from one row to the next, per plane */
  const ImageSize size = {W, H};
  Status status = ovkiRGBToYCbCr420_8u_C3P3R(rgb[0][0], 3 * W, planes, steps, size);
  if (status == StatusOk) {
    status = ovkiYCbCr420ToRGB_8u_P3C3R(encoded, steps, back[0][0], 3 * W, size);
  }
  printf("status %d: Y %d, Cb %d, Cr %d; back %d, %d, %d\n", (int)status, y[0][0], cb[0][0],
         cr[0][0], back[0][0][0], back[0][0][1], back[0][0][2]);
  return status == StatusOk ? 0 : 1;
}
