// Reproducible choices, the same on every platform.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace ovk::test {

class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  // Loaded dice: the first throws are spelled out by `script`, four bytes each.
  explicit Dice(std::span<const uint8_t> script) : script_(script) {}

  uint32_t Bits() {
    if (script_.size() >= 4) {
      const uint32_t bits = script_[0] | script_[1] << 8 | script_[2] << 16 | script_[3] << 24;
      script_ = script_.subspan(4);
      state_ = state_ * 31 + bits;
      return bits;
    }
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
    mixed = (mixed ^ mixed >> 32) * 0xD6E8FEB86659FD93;
    return static_cast<uint32_t>(mixed >> 32);
  }

  // Both bounds are included.
  int Between(int low, int high) { return low + static_cast<int>(Bits() % (high - low + 1u)); }

  float Uniform(float low, float high) {
    return low + (high - low) * (static_cast<float>(Bits() >> 8) * 0x1p-24f);
  }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Bits() % choices.size()];
  }

 private:
  uint64_t state_ = 0;
  std::span<const uint8_t> script_;
};

}  // namespace ovk::test
