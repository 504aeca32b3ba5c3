// For tests of values: small images as plain vectors of samples.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/trial.h"

namespace ovk::test {

// `count` copies of a pixel.
template <class T = uint8_t>
std::vector<T> Repeat(const std::vector<T>& pixel, int count) {
  std::vector<T> samples;
  for (int i = 0; i < count; ++i) samples.insert(samples.end(), pixel.begin(), pixel.end());
  return samples;
}

template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The planes of an image, each with its rows one after another.
template <class T = uint8_t>
using Planes = std::vector<std::vector<T>>;

// Runs the export of this label on `src` and returns the destination, whose bytes were all
// `Unwritten` before. Any `parameters` take the place of the table's own choice.
constexpr uint8_t Unwritten = 0xEE;

template <class Out = uint8_t, class In = uint8_t>
Planes<Out> Apply(const std::string& label, ImageSize size, const Planes<In>& src,
                  const Arguments& parameters = {}) {
  Trial trial(FindExport(label), size, Placement::Contiguous, Dice(0));
  const auto bytesOf = [](const Buffer& plane) { return plane.Row(0).size() * plane.rows(); };
  for (size_t i = 0; const Buffer& plane : trial.src.buffers) {
    const std::vector<In>& samples = src.at(i++);
    if (samples.size() * sizeof(In) != bytesOf(plane)) throw std::logic_error("wrong plane size");
    std::memcpy(plane.origin(), samples.data(), bytesOf(plane));
  }
  for (const Buffer& plane : trial.dst.buffers)
    std::memset(plane.origin(), Unwritten, bytesOf(plane));
  if (!parameters.empty()) trial.parameters = parameters;

  EXPECT_EQ(trial.Run(), trial.ExpectedStatus()) << label;
  Planes<Out> result;
  for (const Buffer& plane : trial.result().buffers) {
    std::memcpy(result.emplace_back(bytesOf(plane) / sizeof(Out)).data(), plane.origin(),
                bytesOf(plane));
  }
  return result;
}

}  // namespace ovk::test
