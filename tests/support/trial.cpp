/*
 * Builds the images and arguments of one call, and works out which status is due and whether the
 * margins of its buffers are intact. The constructor chooses the parameters first, then lays out
 * source and destination and fills them with noise; the random choices come from one Dice, so
 * their order decides what a seed produces. BuildArguments reads the operands, size and parameters
 * afresh, so a test can change them between construction and Run.
 */
#include "support/trial.h"

#include <algorithm>

namespace ovk::test {

uint32_t Operand::Hash() const {
  Digest digest;
  for (const Buffer& buffer : buffers) buffer.AddTo(digest);
  return digest.value();
}

Trial::Trial(const Export& line, ImageSize imageSize, Placement placement, Dice dice,
             Content content)
    : size(imageSize), line_(line), placement_(placement), dice_(dice), content_(content) {
  // An export that tests its steps refuses those below 1, so it gets no bottom-up image, neither
  // here nor in MakeOperand.
  if (line.traits.testsSteps && placement == Placement::BottomUp) placement_ = Placement::Skewed;
  // Runs before the operands are made: the function may use the size, the dice and Allocate, but
  // finds `src` and `dst` empty.
  if (line.traits.parameters) parameters = line.traits.parameters(*this);
  src = MakeOperand(line.src);
  dst = MakeOperand(line.dst);
}

Operand Trial::MakeOperand(const Format& format) {
  const int sampleBytes = BytesOf(format.type);
  const bool wholeSamples = line_.traits.roundsSteps || line_.traits.wholeSampleSteps;
  const int stepUnit = wholeSamples ? sampleBytes : 1;
  const bool arbitrary = placement_ == Placement::Arbitrary;
  Skew skew;
  // Gap and direction are drawn once, so that planes passed with a shared step agree on them; only
  // the offset differs from plane to plane.
  if (arbitrary) {
    skew.gap = dice_.Between(0, 40);
    // The draw stands before the test of the trait, so it is made either way and the later draws
    // do not shift.
    skew.bottomUp = dice_.OneOf({false, true}) && !line_.traits.testsSteps;
  }
  Operand operand;
  for (size_t i = 0; const PlaneFormat& plane : format.planes) {
    // Rounds up to whole cells: 5 pixels in cells of 2 columns and 2 one-byte samples take (5 + 1)
    // / 2 * 2 = 6 bytes.
    const int rowBytes =
        (size.width + plane.columns - 1) / plane.columns * plane.samples * sampleBytes;
    const int rows = (size.height + plane.rows - 1) / plane.rows;
    if (arbitrary) skew.offset = dice_.Between(0, 63);
    // An export that takes no steps can't be told of a gap, so its image becomes a single row with
    // the pixel rows end to end.
    const Buffer& buffer =
        line_.traits.wholeImage
            ? operand.buffers.emplace_back(rowBytes * rows, 1, placement_, 1, skew)
            : operand.buffers.emplace_back(rowBytes, rows, placement_, stepUnit, skew);
    Fill(buffer, format.type);
    operand.planes[i] = buffer.origin();
    // A function that rounds its steps gets something to round.
    const bool rounded = line_.traits.roundsSteps && placement_ == Placement::Skewed;
    // For four-byte samples this adds 3. Rounding down takes them off again, provided that the
    // buffer's step is a multiple of `stepUnit`.
    operand.steps[i++] = buffer.step() + (rounded ? stepUnit - 1 : 0);
  }
  return operand;
}

void Trial::Fill(const Buffer& buffer, SampleType type) {
  const auto fillWith = [&](auto next) {
    for (int y = 0; y < buffer.rows(); ++y) {
      const std::span<uint8_t> row = buffer.Row(y);
      // sizeof does not evaluate next(), so no draw is lost here.
      for (size_t i = 0; i < row.size(); i += sizeof next()) {
        const auto value = next();
        // A row may end inside a value: with four-byte values, 6 bytes are filled as 4 and then 2.
        std::memcpy(&row[i], &value, std::min(sizeof value, row.size() - i));
      }
    }
  };
  if (content_ == Content::Nominal && type == F32) {
    fillWith([&] { return dice_.Uniform(0, 1); });
  } else if (content_ == Content::Nominal && type == F64) {
    fillWith([&] { return dice_.Bits() * 0x1p-32; });
  } else {
    fillWith([&] { return dice_.Bits(); });
  }
}

const Buffer& Trial::Allocate(int rowBytes, int rows, int stepUnit) {
  const Skew skew{.offset = placement_ == Placement::Arbitrary ? dice_.Between(0, 63) : 0};
  // A deque leaves its elements in place when it grows at the end, so references from earlier
  // calls stay good.
  const Buffer& buffer = extras_.emplace_back(rowBytes, rows, placement_, stepUnit, skew);
  for (int y = 0; y < rows; ++y) std::ranges::fill(buffer.Row(y), 0xFB);  // nothing may count on it
  return buffer;
}

void Trial::Append(Arguments& arguments, Operand& operand, const Format& format) const {
  const auto appendStep = [&](Argument step) {
    if (!line_.traits.wholeImage) arguments.push_back(step);
  };
  if (format.passing == Passing::Separately) {
    for (size_t i = 0; i < format.planes.size(); ++i) {
      arguments.emplace_back(operand.planes[i]);
      appendStep(int64_t{operand.steps[i]});
    }
    return;
  }
  // Passes the address of the operand's own array, so the argument holds only as long as the trial
  // and sees later changes to the entries.
  arguments.emplace_back(static_cast<void*>(operand.nullPlaneArray ? nullptr : &operand.planes));
  if (format.passing == Passing::SharedStep) {
    appendStep(int64_t{operand.steps[0]});
  } else {
    appendStep(static_cast<void*>(operand.nullStepArray ? nullptr : &operand.steps));
  }
}

Arguments Trial::BuildArguments() {
  Arguments arguments;
  Append(arguments, src, line_.src);
  Append(arguments, dst, line_.dst);
  arguments.emplace_back(size);
  arguments.insert(arguments.end(), parameters.begin(), parameters.end());
  if (line_.traits.rearrange) line_.traits.rearrange(arguments);
  return arguments;
}

Status Trial::ExpectedStatus() const {
  const Traits& traits = line_.traits;
  // A least value of 0 turns the test off, so that dimension may even be 0.
  const auto below = [](int value, int least) { return least > 0 && value < least; };
  if (below(size.width, traits.minSize.width) || below(size.height, traits.minSize.height)) {
    return StatusBadSize;
  }
  // Reached only by sizes that meet the minimum: one that is both too small and odd gives
  // StatusBadSize.
  const bool odd = size.width % traits.block.width != 0 || size.height % traits.block.height != 0;
  return odd ? traits.oddStatus : StatusOk;
}

bool Trial::MarginsAreIntact() const {
  const auto intact = [](const auto& all) {
    return std::ranges::all_of(all, &Buffer::MarginsAreIntact);
  };
  return intact(src.buffers) && intact(dst.buffers) && intact(extras_);
}

}  // namespace ovk::test
