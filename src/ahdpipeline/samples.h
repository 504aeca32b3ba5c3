// Samples at any address: 16-bit images and buffers may start at an odd byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ovk::ahd {

template <class T, class Byte = uint8_t>
struct Samples {
  T operator[](ptrdiff_t i) const {
    T value;
    std::memcpy(&value, bytes + i * ptrdiff_t{sizeof(T)}, sizeof value);
    return value;
  }

  void Set(ptrdiff_t i, T value) const requires(!std::is_const_v<Byte>) {
    std::memcpy(bytes + i * ptrdiff_t{sizeof(T)}, &value, sizeof value);
  }

  Byte* bytes;
};

template <class T>
using SourceSamples = Samples<T, const uint8_t>;

// The byte at `row` rows of `step` bytes from `origin`, computed wide enough for any image.
template <class Byte>
Byte* RowAt(Byte* origin, int step, ptrdiff_t row) {
  return origin + static_cast<ptrdiff_t>(row * int64_t{step});
}

}  // namespace ovk::ahd
