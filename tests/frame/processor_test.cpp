/*
 * Checks processor detection, cache size decoding, the floating-point control and status
 * registers, and the classification of doubles. The decoding tests pass in fixed register words,
 * so their results don't depend on the machine, while the detection test reads the real processor.
 * Tests that alter the floating-point registers share a fixture that saves them beforehand and
 * restores them afterwards.
 */
#include "frame/processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "frame/cache_size.h"
#include "frame/float_environment.h"

namespace ovk::test {
namespace {

// Calls `routine` as a caller does that takes its result as a whole 32-bit word, so that a result
// with only its low byte set shows the rest of the register.
template <class Result, class... Args>
uint32_t WholeWord(Result (*routine)(Args...), Args... args) {
  return reinterpret_cast<uint32_t (*)(Args...)>(routine)(args...);
}

TEST(Processor, ReportsWhatTheLibraryRunsOn) {
  ASSERT_EQ(WholeWord(CpuidAvailable), 1u);
  // The 77 is a marker: ReadCpuidInfo must leave the reserved field as it found it.
  CpuidInfo info{.reserved = 77};
  ReadCpuidInfo(&info);
  EXPECT_EQ(info.reserved, 77u);
  for (const uint32_t has : {info.hasMmx, info.hasSse, info.hasSse2, info.hasSse3, info.hasSsse3}) {
    EXPECT_EQ(has, 1u);
  }
  // The builtin promises only a nonzero value for a supported feature, so both sides are reduced
  // to a truth value first.
  EXPECT_EQ(info.hasSse42 != 0, __builtin_cpu_supports("sse4.2") != 0);
  EXPECT_EQ(WholeWord(DazSupported), 1u);
}

TEST(Processor, TheLargestListedCacheCounts) {
  constexpr CpuidWords Vendor{0, 0x756E6547, 0x6C65746E, 0x49656E69};
  // The low byte of the first word counts rounds and is no descriptor; 0x43 above it gives the 512
  // << 10.
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x4301, 0, 0, 0}), 512 << 10);
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x4301, 0x7D00, 0, 0x48000000}), 3 << 20);
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x01, 0, 0x00EC00EB, 0}), 24 << 20);
  // The set top bit voids its whole word, so the 0xEC in it is passed over and 0x43 decides.
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x4301, 0x800000EC, 0, 0}), 512 << 10);  // a word without any
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x4302, 0, 0, 0}), std::nullopt);        // a second round
  EXPECT_EQ(DecodeCacheSize(Vendor, {0x3001, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(DecodeCacheSize({}, {0x4301, 0, 0, 0}), std::nullopt);
}

// The first listed descriptor is the largest cache only if the table falls in size.
static_assert(std::ranges::is_sorted(CacheDescriptorTable, std::ranges::greater{},
                                     &CacheDescriptor::Bytes));
// With the order checked above, the two ends bound every size in the table: 24 << 20 at most, 512
// << 10 at least.
static_assert(CacheDescriptorTable.front().Bytes() == 24 << 20);
static_assert(CacheDescriptorTable.back().Bytes() == 512 << 10);

TEST(Processor, TheVendorIsHeldAsItsThreeWords) {
  // The first word is 0x0D here but 0 in the test above, so it takes no part in the vendor; the
  // order of the other three does.
  EXPECT_EQ(CpuidVendor(CpuidWords{0x0D, 0x756E6547, 0x6C65746E, 0x49656E69}), DescriptorVendor);
  EXPECT_NE(CpuidVendor(CpuidWords{0x0D, 0x756E6547, 0x49656E69, 0x6C65746E}), DescriptorVendor);
}

// A new fixture is constructed for each test, so the member initializers read both registers
// before the body runs, and TearDown puts them back even after a failed assertion.
class FloatEnvironment : public testing::Test {
  void TearDown() override {
    SetMxcsr(mxcsr_, ~0u);
    RestoreX87ControlWord(control_);
  }

  uint32_t mxcsr_ = GetMxcsr();
  uint32_t control_ = GetX87ControlWord();
};

TEST_F(FloatEnvironment, SettersChangeOnlyTheMaskedBitsAndReturnTheOldValue) {
  ResetMxcsr();
  EXPECT_EQ(SetMxcsr(0xFFFF, 0x6000), 0x1F80u);
  // An empty mask changes nothing, which makes this a plain read of 0x1F80 with 0x6000 added.
  EXPECT_EQ(SetMxcsr(0, 0), 0x7F80u);
  EXPECT_EQ(ResetMxcsr(), 0x7F80u);

  RestoreX87ControlWord(0x037F);
  EXPECT_EQ(SetX87ControlWord(0xFFFF, 0x0C00), 0x037Fu);
  // The old value 0x0F7F loses the bits of 0x0F00 and gains 0x0200, which leaves 0x027F.
  EXPECT_EQ(SetX87ControlIfDifferent(0x0200, 0x0F00), 0x0F7Fu);
  EXPECT_EQ(GetX87ControlWord(), 0x027Fu);
}

TEST_F(FloatEnvironment, TheAbstractControlWordTranslatesBothWays) {
  constexpr std::pair<uint32_t, uint32_t> Cases[] = {{0x033F, 0x8001F},
                                                     {0x023F, 0x9001F},
                                                     {0x043F, 0xA011F},
                                                     {0x1B3B, 0xC0217},
                                                     {0x0F3D, 0x0031F}};
  for (const auto& [hardware, abstract] : Cases) {
    // Some of these control words unmask an exception. A flag still pending from earlier would
    // then raise it at the next waiting x87 instruction, so the flags are cleared first.
    GetAndClearX87StatusWord();
    RestoreX87ControlWord(hardware);
    EXPECT_EQ(ControlX87Abstract(0, 0), abstract);
    RestoreX87ControlWord(0x037F);
    // Unlike the setters above, this returns the new control word, not the old one.
    EXPECT_EQ(ControlX87Abstract(abstract, ~0u), abstract);
    // The mask leaves out bit 6, which is set in the 0x037F loaded before but in none of the
    // listed words.
    EXPECT_EQ(GetX87ControlWord() & 0x1F3F, hardware);
  }
}

TEST_F(FloatEnvironment, FlagsAreReadAndCleared) {
  GetAndClearX87StatusWord();
  // Being volatile, the value is unknown to the compiler, so the division happens at run time and
  // sets the flag.
  volatile long double value = 0;
  value = 1 / value;
  // The low six bits are the exception flags; the rest of the status word, such as the stack top,
  // may vary.
  EXPECT_EQ(GetX87StatusWord() & 0x3F, 0x4u);
  EXPECT_EQ(GetX87StatusAbstract(), AbstractDivideByZero);
  // The clearing read still returns the flag, so the plain read before it left it set.
  EXPECT_EQ(GetAndClearX87StatusAbstract(), AbstractDivideByZero);
  EXPECT_EQ(GetX87StatusAbstract(), 0u);
}

// The expected results are exact words, 0 or 1. Infinities are the case where both are 0.
struct Classified {
  uint64_t bits;
  uint32_t nan, finite;
};

// Payloads in the low word leave bits in the register that a one-byte result would not clear.
TEST(FloatClassification, DoublesAreClassifiedByTheirBitsInWholeWords) {
  constexpr Classified Cases[] = {
      {0x7FF8000000000000, 1, 0},  // quiet, with the quiet bit alone
      {0x7FF0000000000001, 1, 0},  // signalling, with bit 0 alone
      {0xFFF4000000000000, 1, 0}, {0x7FF80000DEADBEEF, 1, 0}, {0x7FF0000000000000, 0, 0},
      {0xFFF0000000000000, 0, 0}, {0x7FEFFFFFFFFFFFFF, 0, 1}, {0xFFEFFFFFFFFFFFFF, 0, 1},
      {0x0000000000000001, 0, 1}, {0x400921FB54442D18, 0, 1}, {0x8000000000000000, 0, 1},
  };
  for (const Classified& c : Cases) {
    const auto value = std::bit_cast<double>(c.bits);
    EXPECT_EQ(WholeWord(IsNan64f, value), c.nan) << std::hex << c.bits;
    EXPECT_EQ(WholeWord(IsFinite64f, value), c.finite) << std::hex << c.bits;
  }
}

}  // namespace
}  // namespace ovk::test
