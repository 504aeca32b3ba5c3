// What every export promises, tested over the table of exports.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "frame/float_environment.h"
#include "support/trial.h"

namespace ovk::test {
namespace {

// The parameter is an index into ExportTable(), so each test body runs once per export. Tests
// build a Trial, spoil or run it, and leave the common checks to ExpectRefusal and
// RunWithinBounds.
class Contract : public testing::TestWithParam<size_t> {
 protected:
  Trial SmallTrial() const { return Trial(line, {16, 16}, Placement::Aligned, Dice(1)); }

  // Runs a call with spoiled arguments, which must leave the images as they were.
  void ExpectRefusal(Status expected, const std::function<void(Trial&)>& spoil) const {
    Trial trial = SmallTrial();
    // The hash is taken before the spoiling, so it describes the images as a sound call would have
    // found them.
    const uint32_t before = trial.result().Hash();
    spoil(trial);
    EXPECT_EQ(trial.Run(), expected);
    EXPECT_EQ(trial.result().Hash(), before);
    EXPECT_TRUE(trial.MarginsAreIntact());
  }

  // Runs a sound call and returns the hash of its result.
  uint32_t RunWithinBounds(ImageSize size, Placement placement, Content content) const {
    SCOPED_TRACE(testing::Message()
                 << size.width << " x " << size.height << ", " << NameOf(placement));
    Trial trial(line, size, placement, Dice(size.width), content);
    const uint32_t source = trial.src.Hash(), alpha = AlphaHash(trial.result());
    // The low six bits of MXCSR are sticky exception flags, which ordinary arithmetic may raise.
    // They are masked out, so that just the control bits, such as rounding and exception masks,
    // have to survive the call.
    constexpr uint32_t Flags = 0x3F;
    const uint32_t controls = GetMxcsr() & ~Flags, x87Controls = GetX87ControlWord();

    const Status status = trial.Run();
    EXPECT_TRUE(status == trial.ExpectedStatus() || status == StatusNoOperation) << status;
    EXPECT_TRUE(trial.MarginsAreIntact());
    // An export that works in place has its source as its result, so the source must stay
    // unchanged only where the two are separate.
    EXPECT_TRUE(&trial.result() == &trial.src || trial.src.Hash() == source);
    EXPECT_EQ(AlphaHash(trial.result()), alpha);
    EXPECT_EQ(GetMxcsr() & ~Flags, controls);
    EXPECT_EQ(GetX87ControlWord(), x87Controls);
    return trial.result().Hash();
  }

  // Of the fourth samples that the export has to keep.
  uint32_t AlphaHash(const Operand& image) const {
    // An export without destination planes works in place, so the source's format applies. If the
    // format keeps no alpha, the loop is skipped and the hashes before and after agree trivially.
    // With 2-byte samples the offsets are 6, 14, 22 and so on.
    const Format& format = line.dst.planes.empty() ? line.src : line.dst;
    const size_t bytes = BytesOf(format.type);
    Digest digest;
    for (int y = 0; format.keepsAlpha && y < image.buffers[0].rows(); ++y) {
      const std::span<uint8_t> row = image.buffers[0].Row(y);
      for (size_t i = 3 * bytes; i < row.size(); i += 4 * bytes) digest.Add(row.subspan(i, bytes));
    }
    return digest.value();
  }

  const Export& line = ExportTable()[GetParam()];
  // Pairs each operand of a Trial with its format, so that one loop serves source and destination.
  // It points into `line`, which therefore has to be declared first.
  const std::array<std::pair<Operand Trial::*, const Format*>, 2> operands{
      {{&Trial::src, &line.src}, {&Trial::dst, &line.dst}}};
};

TEST_P(Contract, RefusesNullPointers) {
  for (const auto& operand : operands) {
    const Format& format = *operand.second;
    const auto image = operand.first;
    const bool inArray = format.passing != Passing::Separately;
    for (size_t i = 0; i < format.planes.size(); ++i) {
      ExpectRefusal(StatusNullPointer, [&](Trial& t) { (t.*image).planes[i] = nullptr; });
      // Adding a size of zero to the null pointer makes two arguments wrong at once; the status
      // then tells which check the export makes first.
      const bool afterSize = inArray ? line.traits.planesAfterSize : line.traits.imagesAfterSize;
      ExpectRefusal(afterSize ? StatusBadSize : StatusNullPointer, [&](Trial& t) {
        (t.*image).planes[i] = nullptr, t.size = {0, 0};
      });
    }
    if (inArray) {
      ExpectRefusal(StatusNullPointer, [&](Trial& t) { (t.*image).nullPlaneArray = true; });
    }
    if (format.passing == Passing::StepArray && !line.traits.wholeImage) {
      ExpectRefusal(StatusNullPointer, [&](Trial& t) { (t.*image).nullStepArray = true; });
    }
  }
}

TEST_P(Contract, RefusesBadSizesAndSteps) {
  for (const auto dimension : {&ImageSize::width, &ImageSize::height}) {
    const int least = line.traits.minSize.*dimension;
    for (const int value : {least - 1, 0, -16, INT_MIN}) {
      // A least size of 0 marks a dimension that is not refused: the call returns StatusOk for
      // zero and negative values, yet must still write nothing.
      ExpectRefusal(least > 0 ? StatusBadSize : StatusOk,
                    [&](Trial& t) { t.size.*dimension = value; });
    }
  }
  for (const auto& operand : operands) {
    if (!line.traits.testsSteps || operand.second->planes.empty()) continue;
    for (const int step : {0, -64}) {
      ExpectRefusal(StatusBadStep, [&](Trial& t) { (t.*operand.first).steps.fill(step); });
    }
  }
}

// The widths cross every split between forms. Results are frozen: callers rely on each bit.
TEST_P(Contract, StaysInsideItsRowsAndGivesTheFrozenResults) {
  using enum Placement;
  std::vector<ImageSize> sizes{{47, 6},  {48, 8},  {56, 4},  {63, 5},
                               {64, 16}, {76, 12}, {128, 8}, {139, 13}};
  for (int width = 1; width <= 40; ++width) {
    sizes.push_back(
        {width, width % 4 == 0 ? 8 : std::max(line.traits.minSize.height, 1) + width % 5});
  }
  uint32_t digest = 0;
  for (const ImageSize size : sizes) {
    for (const Placement placement : {Aligned, Contiguous, Skewed, BottomUp, PageEnd, PageStart}) {
      // Multiplying by 31 makes the digest depend on order, so adding, removing or moving a size
      // or placement changes the value for the whole table.
      digest = digest * 31 + RunWithinBounds(size, placement, Content::Nominal);
      if (HasFailure()) return;
    }
  }
  // An export without a recorded digest is compared with itself and passes. On a mismatch the
  // message prints the new value.
  EXPECT_EQ(digest, line.digest.value_or(digest))
      << line.Label() << " has the digest 0x" << std::hex << std::uppercase << digest;
}

TEST_P(Contract, SurvivesAnyContent) {
  for (const int width : {7, 36, 64})
    RunWithinBounds({width, 8}, Placement::PageEnd, Content::Wild);
}

#ifndef _WIN32
TEST_P(Contract, ReachesRowsMoreThan4GiBApart) {
  constexpr ImageSize Size{44, 16};
  // Both runs seed their Dice with the width, 44, and so start from the same samples. A row offset
  // cut to 32 bits would reach the wrong row.
  EXPECT_EQ(RunWithinBounds(Size, Placement::FarApart, Content::Nominal),
            RunWithinBounds(Size, Placement::PageEnd, Content::Nominal));
}
#endif

INSTANTIATE_TEST_SUITE_P(, Contract, testing::Range(size_t{0}, ExportTable().size()),
                         [](const auto& test) { return ExportTable()[test.param].Label(); });

TEST(ExportTable, HasEveryImageFunction) {
  // These two names are entered by hand because the table has no line for them. Any other name in
  // exports.inc needs a table line, or the test fails.
  std::set<std::string> covered{"ovkccGetLibVersion", "ovkiReduceBitsGetBufferSize"};
  for (const Export& line : ExportTable()) covered.insert(line.function.name());
  const char* const names[] = {
#define OVK_EXPORT(ordinal, name, words) #name,
#include "frame/exports.inc"
#undef OVK_EXPORT
  };
  for (const char* name : names) EXPECT_TRUE(covered.contains(name)) << name;
}

}  // namespace
}  // namespace ovk::test
