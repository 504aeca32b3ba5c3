// One call of an export, on images of its own that are filled with noise.
#pragma once

#include <array>
#include <cstring>
#include <deque>

#include "support/buffer.h"
#include "support/dice.h"
#include "support/export_table.h"

namespace ovk::test {

enum class Content {
  Nominal,  // any integers; floats in 0..1
  Wild,     // any bits, in the parameters too where that is safe
};

// One image of a call, and the arguments that describe it, which a test may spoil.
struct Operand {
  std::vector<Buffer> buffers;
  std::array<void*, 4> planes{};
  std::array<int, 4> steps{};
  bool nullPlaneArray = false;
  bool nullStepArray = false;

  uint32_t Hash() const;
};

class Trial {
 public:
  Trial(const Export& line, ImageSize imageSize, Placement placement, Dice dice,
        Content content = Content::Nominal);

  Arguments BuildArguments();
  Status Run() { return line_.function(BuildArguments()); }

  // The status due for `size`, given that all else is in order.
  Status ExpectedStatus() const;

  // Of the images and of the memory that the parameters asked for.
  bool MarginsAreIntact() const;

  // For Traits::parameters: memory of exactly this size, placed like the images.
  const Buffer& Allocate(int rowBytes, int rows = 1, int stepUnit = 1);

  // For Traits::parameters: a copy of `values` that lives as long as the trial.
  template <class T, size_t Count>
  void* Hold(const std::array<T, Count>& values) {
    const Buffer& copy = extras_.emplace_back(int{sizeof values}, 1, Placement::PageEnd);
    return std::memcpy(copy.origin(), &values, sizeof values);
  }

  Dice& dice() { return dice_; }
  Content content() const { return content_; }
  Operand& result() { return line_.dst.planes.empty() ? src : dst; }

  ImageSize size;
  Operand src;
  Operand dst;  // empty for an in-place function
  Arguments parameters;

 private:
  Operand MakeOperand(const Format& format);
  void Fill(const Buffer& buffer, SampleType type);
  void Append(Arguments& arguments, Operand& operand, const Format& format) const;

  const Export& line_;
  Placement placement_;
  Dice dice_;
  Content content_;
  std::deque<Buffer> extras_;
};

}  // namespace ovk::test
