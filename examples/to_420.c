/* Converts an RGB frame to 4:2:0 in three planes (I420): Y, then Cb and Cr at half size. */
#include <ovkcc.h>
#include <stdio.h>
#include <string.h>

enum { W = 1920, H = 1080 };
static uint8_t rgb[H][W][3], y[H][W], cb[H / 2][W / 2], cr[H / 2][W / 2];

int main(void) {
  memset(rgb, 200, sizeof rgb); /* a light gray frame */
  uint8_t* const planes[3] = {y[0], cb[0], cr[0]};
  const int steps[3] = {W, W / 2, W / 2}; /* bytes from one row to the next, per plane */
  const ImageSize size = {W, H};
  const Status status = ovkiRGBToYCbCr420_8u_C3P3R(rgb[0][0], 3 * W, planes, steps, size);
  printf("status %d: Y %d, Cb %d, Cr %d\n", (int)status, y[0][0], cb[0][0], cr[0][0]);
  return status == StatusOk ? 0 : 1;
}
