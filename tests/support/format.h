// How an export wants one of its images laid out and passed.
#pragma once

#include <vector>

namespace ovk::test {

enum SampleType { U8, U16, S16, S32, F32, F64 };

constexpr int BytesOf(SampleType type) {
  constexpr int Bytes[] = {1, 2, 2, 4, 4, 8};
  return Bytes[type];
}

// A grid of cells of `samples` samples, each serving `columns` x `rows` pixels.
struct PlaneFormat {
  int samples = 1;
  int columns = 1;
  int rows = 1;
};

enum class Passing {
  Separately,  // a pointer and a step for each plane
  SharedStep,  // an array of pointers and one step
  StepArray,   // an array of pointers and an array of steps
};

struct Format {
  SampleType type = U8;
  std::vector<PlaneFormat> planes;
  Passing passing = Passing::Separately;
  bool keepsAlpha = false;  // as a destination, its fourth samples stay as they are
};

namespace format {

inline Format C1(SampleType type = U8) { return {type, {{1}}}; }
inline Format C2() { return {U8, {{2}}}; }
inline Format C3(SampleType type = U8) { return {type, {{3}}}; }
inline Format C4(SampleType type = U8) { return {type, {{4}}}; }
inline Format AC4(SampleType type = U8) { return {type, {{4}}, Passing::Separately, true}; }
inline Format P3(SampleType type = U8) { return {type, {{}, {}, {}}, Passing::SharedStep}; }
inline Format P4(SampleType type = U8) { return {type, {{}, {}, {}, {}}, Passing::SharedStep}; }

// With one chroma sample for `columns` x `rows` pixels.
inline Format P2(int columns, int rows) { return {U8, {{}, {2, columns, rows}}}; }
inline Format P3(int columns, int rows) {
  return {U8, {{}, {1, columns, rows}, {1, columns, rows}}, Passing::StepArray};
}

// The destination of an in-place function.
inline Format InPlace() { return {}; }

}  // namespace format
}  // namespace ovk::test
