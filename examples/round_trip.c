/* Takes a picture to YCbCr and back, and writes the original, its luma and the result side by side.
 *
 *   round_trip [OUTPUT.ppm]
 */
#include <ovkcc.h>
#include <stdio.h>
#include <stdlib.h>

/* Paint fills the left third of a static sheet, the two conversions carry it through full-size
   planes into the right third, and the comparison loop puts the luma between them. At 256 a side,
   every column and row number fits a byte. */
enum { Width = 256, Height = 256 };

/* Indexed by row, picture, column and channel, so memory order is already PPM order and one fwrite
   can write it all. */
static uint8_t sheet[Height][3][Width][3]; /* three pictures in each row */
static uint8_t y[Height][Width], cb[Height][Width], cr[Height][Width];

/* Stops on warnings (positive statuses) as well as errors. */
static void Require(Status status) {
  if (status == StatusOk) return;
  fprintf(stderr, "conversion failed with status %d\n", (int)status);
  exit(EXIT_FAILURE);
}

static void Paint(void) {
  for (int row = 0; row < Height; ++row) {
    for (int column = 0; column < Width; ++column) {
      const int dx = column - Width / 2, dy = row - Height / 2;
      uint8_t* pixel = sheet[row][0][column];
      pixel[0] = (uint8_t)column;
      pixel[1] = (uint8_t)row;
      pixel[2] = dx * dx + dy * dy < 80 * 80 ? 255 : 40;
    }
  }
}

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "round_trip.ppm";
  const ImageSize size = {Width, Height};
  /* One sheet row, 3 * 256 * 3 = 2304 bytes, so that each step passes over the other two pictures. */
  const int step = sizeof sheet[0];
  uint8_t* const planes[3] = {y[0], cb[0], cr[0]};
  const uint8_t* const encoded[3] = {y[0], cb[0], cr[0]};

  Paint();
  Require(ovkiRGBToYCbCr_8u_C3P3R(sheet[0][0][0], step, planes, Width, size));
  Require(ovkiYCbCrToRGB_8u_P3C3R(encoded, Width, sheet[0][2][0], step, size));

  int worst = 0;
  for (int row = 0; row < Height; ++row) {
    for (int column = 0; column < Width; ++column) {
      for (int channel = 0; channel < 3; ++channel) {
        /* The samples promote to int, so 40 - 42 gives -2 and counts as 2. */
        const int error = abs(sheet[row][0][column][channel] - sheet[row][2][column][channel]);
        if (error > worst) worst = error;
        sheet[row][1][column][channel] = y[row][column];
      }
    }
  }

  FILE* file = fopen(path, "wb");
  /* fclose belongs to the test because buffered bytes may fail to be written only then. */
  if (file == NULL || fprintf(file, "P6 %d %d 255\n", 3 * Width, Height) < 0 ||
      fwrite(sheet, sizeof sheet, 1, file) != 1 || fclose(file) != 0) {
    perror(path);
    return EXIT_FAILURE;
  }
  const LibraryVersion* version = ovkccGetLibVersion();
  printf("%s %s: no sample came back more than %d off; see %s\n", version->libraryName,
         version->versionText, worst, path);
  return worst <= 2 ? EXIT_SUCCESS : EXIT_FAILURE;
}
