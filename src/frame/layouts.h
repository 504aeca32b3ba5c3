// The layouts of full-resolution images, named after their codes in the exports' names.
//
// Load and Store move as many pixels as a vector has lanes of the sample type, one vector per
// channel: 16 pixels of 8-bit samples, 8 of 16-bit samples, 4 of floats.
#pragma once

#include <algorithm>

#include "frame/image.h"
#include "simd/arithmetic.h"
#include "simd/interleave.h"

namespace ovk {

template <class T>
struct C1 {
  using Sample = T;
  static constexpr std::array Planes{PlaneShape{sizeof(T)}};

  static Vec<T> Load(const uint8_t* samples) { return ovk::Load<Vec<T>>(samples); }

  template <StoreMode Mode>
  static void Store(Vec<T> v, uint8_t* samples) {
    ovk::Store<Mode>(samples, v);
  }
};

// Three or four interleaved channels, all of which take part.
template <class T, size_t Channels>
struct Interleaved {
  using Sample = T;
  using Pixels = std::array<Vec<T>, Channels>;
  static constexpr std::array Planes{PlaneShape{Channels * sizeof(T)}};

  static Pixels Load(const uint8_t* samples) {
    return Deinterleave(LoadAll<Vec<T>, Channels>(samples));
  }

  template <StoreMode Mode>
  static void Store(const Pixels& pixels, uint8_t* samples) {
    StoreAll<Mode>(samples, Interleave(pixels));
  }
};

template <class T>
using C3 = Interleaved<T, 3>;
template <class T>
using C4 = Interleaved<T, 4>;

// A destination of three channels and a fourth that receives the caller's alpha value.
template <class T>
struct C4Filled {
  using Sample = T;
  static constexpr auto Planes = C4<T>::Planes;

  explicit C4Filled(T value) : alpha(value) {}

  template <StoreMode Mode>
  void Store(const Triple<Vec<T>>& pixels, uint8_t* samples) const {
    C4<T>::template Store<Mode>({pixels[0], pixels[1], pixels[2], alpha}, samples);
  }

  T alpha;
};

// Three channels and a fourth that takes no part. Pixels are moved whole, so in a destination the
// fourth sample is read and stored back.
template <class T>
struct AC4 {
  using Sample = T;
  static constexpr std::array Planes{PlaneShape{.bytes = 4 * sizeof(T), .spareBytes = sizeof(T)}};

  static Triple<Vec<T>> Load(const uint8_t* samples) {
    const Quad<Vec<T>> channels = C4<T>::Load(samples);
    // Filled one by one: built with braces from the four, the three are left behind in memory too.
    Triple<Vec<T>> colours;
    colours[0] = channels[0];
    colours[1] = channels[1];
    colours[2] = channels[2];
    return colours;
  }

  template <StoreMode Mode>
  static void Store(const Triple<Vec<T>>& pixels, uint8_t* samples) {
    const Vec<T> isFourth = Permute(~Vec<T>(0), [](int i) { return i % 4 == 3 ? i : -1; });
    const auto merge = [&](Vec<T> colour, Vec<T> old) { return colour | (old & isFourth); };
    const auto colours = Interleave(Quad<Vec<T>>{pixels[0], pixels[1], pixels[2], Vec<T>(0)});
    StoreAll<Mode>(samples, Map(merge, colours, LoadAll<Vec<T>, 4>(samples)));
  }
};

// The same where the fourth samples are not ours: another thread may be writing them, and the one
// of the last pixel may lie past the caller's memory. Stores go round them.
template <class T>
struct AC4Untouched : AC4<T> {
  static constexpr std::array Planes{
      PlaneShape{.bytes = 4 * sizeof(T), .spareBytes = sizeof(T), .spareIsOurs = false}};

  // Each pixel takes its first two samples in one store and its third in another, straight from
  // the registers.
  template <StoreMode Mode>
  static void Store(const Triple<Vec<T>>& pixels, uint8_t* samples) {
    static_assert(Mode == StoreMode::Cached);
    constexpr int Sample = sizeof(T), Two = 2 * Sample, Half = Vec<T>::Lanes / 2;
    const Vec<T> low = ZipLow(pixels[0], pixels[1]), high = ZipHigh(pixels[0], pixels[1]);
    const Vec<T> third = pixels[2];
    Unroll<Vec<T>::Lanes>([&](auto i) {
      uint8_t* const pixel = samples + i * 4 * Sample;
      StorePart<i % Half * Two, Two>(pixel, i < Half ? low : high);
      StorePart<i * Sample, Sample>(pixel + Two, third);
    });
  }
};

// One plane per channel.
template <class T, size_t Channels>
struct Planar {
  using Sample = T;
  using Pixels = std::array<Vec<T>, Channels>;
  static constexpr auto Planes = Generate<Channels>([](int) { return PlaneShape{sizeof(T)}; });

  static Pixels Load(auto... planes) { return {ovk::Load<Vec<T>>(planes)...}; }

  template <StoreMode Mode>
  static void Store(const Pixels& pixels, auto... planes) {
    size_t channel = 0;
    (ovk::Store<Mode>(planes, pixels[channel++]), ...);
  }
};

template <class T>
using P3 = Planar<T, 3>;
template <class T>
using P4 = Planar<T, 4>;

// A layout whose first three channels lie in memory in the opposite order, such as B, G, R.
template <class Layout>
struct Reversed : Layout {
  using Layout::Layout;

  auto Load(auto... planes) const { return Reverse(Layout::Load(planes...)); }

  template <StoreMode Mode>
  void Store(const auto& pixels, auto... planes) const {
    Layout::template Store<Mode>(Reverse(pixels), planes...);
  }

 private:
  static auto Reverse(auto pixels) {
    std::swap(pixels[0], pixels[2]);
    return pixels;
  }
};

// Several times the pixels of another layout per load and store, for conversions between samples
// of two sizes: the narrower side moves one vector per channel, the wider side two or more. Planes
// are stored one after another, so that streaming stores fill whole lines of one plane at a time.
template <class Layout, int Parts>
struct Multiple : Layout {
  using Layout::Layout;
  static constexpr int Lanes = Vec<typename Layout::Sample>::Lanes;
  static constexpr int Pixels = Parts * Lanes;
  static constexpr int PartBytes = Lanes * Layout::Planes[0].bytes;
  static_assert(std::ranges::all_of(Layout::Planes, [](PlaneShape p) {
    return p.bytes == Layout::Planes[0].bytes;
  }));

  auto Load(auto... planes) const {
    const Layout& part = *this;
    return Generate<Parts>([&](auto k) { return part.Load((planes + k * PartBytes)...); });
  }

  template <StoreMode Mode, class Pixels>
  void Store(const std::array<Pixels, Parts>& pixels, auto... planes) const {
    const Layout& part = *this;
    if constexpr (sizeof...(planes) > 1) {
      int channel = 0;
      const auto storePlane = [&](uint8_t* plane) {
        Unroll<Parts>([&](auto k) { ovk::Store<Mode>(plane + k * PartBytes, pixels[k][channel]); });
        ++channel;
      };
      (storePlane(planes), ...);
    } else {
      Unroll<Parts>(
          [&](auto k) { part.template Store<Mode>(pixels[k], (planes + k * PartBytes)...); });
    }
  }
};

}  // namespace ovk
