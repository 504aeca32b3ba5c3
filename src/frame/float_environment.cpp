/*
 * Reads and changes MXCSR and the x87 words through inline instructions whose memory clobbers keep
 * the compiler from moving loads and stores across them. The raw setters read the old word, merge
 * in the new bits, write the result and return the old word for a later restore. The abstract
 * routines wrap the same reads and writes in a translation of the bits.
 */
#include "frame/float_environment.h"

#include <bit>

namespace ovk {
namespace {

constexpr uint32_t Merge(uint32_t old, uint32_t value, uint32_t mask) {
  return (old & ~mask) | (value & mask);
}

struct BitPair {
  uint32_t abstract;
  uint32_t hardware;
};

// The exception masks of the control word and the flags of the status word lie alike.
constexpr BitPair ExceptionBits[] = {
    {AbstractInexact, 0x20},     {AbstractUnderflow, 0x10}, {AbstractOverflow, 0x8},
    {AbstractDivideByZero, 0x4}, {AbstractInvalid, 0x1},    {AbstractDenormal, 0x2},
};
constexpr uint32_t X87Precision = 0x300;
constexpr uint32_t X87Precision64 = 0x300;
constexpr uint32_t X87Precision53 = 0x200;
constexpr uint32_t X87Precision24 = 0;
constexpr uint32_t X87AffineInfinity = 0x1000;
constexpr int RoundingShift = 2;  // from the abstract field to the hardware's

uint32_t ExceptionsToAbstract(uint32_t word) {
  uint32_t abstract = 0;
  for (const BitPair bit : ExceptionBits) {
    if ((word & bit.hardware) != 0) abstract |= bit.abstract;
  }
  return abstract;
}

uint32_t ControlToAbstract(uint32_t word) {
  // Precision 64 needs no test below, as its abstract value is 0. A control word of 0x37F has all
  // six masks set and rounding 0, and gives 0x8001F.
  uint32_t abstract = ExceptionsToAbstract(word) | (word >> RoundingShift & AbstractRounding);
  if ((word & X87Precision) == X87Precision53) abstract |= AbstractPrecision53;
  if ((word & X87Precision) == X87Precision24) abstract |= AbstractPrecision24;
  if ((word & X87AffineInfinity) != 0) abstract |= AbstractAffineInfinity;
  return abstract;
}

uint32_t ControlFromAbstract(uint32_t abstract) {
  uint32_t word = (abstract & AbstractRounding) << RoundingShift;
  for (const BitPair bit : ExceptionBits) {
    if ((abstract & bit.abstract) != 0) word |= bit.hardware;
  }
  // Precision 24 is zero in the hardware's field and so needs no line. An abstract field of
  // 0x30000 matches neither test and ends up as 24 too.
  if ((abstract & AbstractPrecision) == AbstractPrecision64) word |= X87Precision64;
  if ((abstract & AbstractPrecision) == AbstractPrecision53) word |= X87Precision53;
  if ((abstract & AbstractAffineInfinity) != 0) word |= X87AffineInfinity;
  return word;
}

// fnstcw and fnstsw do not wait, so this lets a pending unmasked exception reach its handler
// before the words are read.
void HandlePendingX87Exceptions() { asm volatile("fwait" ::: "memory"); }

constexpr uint64_t InfinityBits = uint64_t{0x7FF} << 52;

// Shifting left and back drops the sign, so either infinity equals InfinityBits, NaNs lie above it
// and finite values below.
uint64_t MagnitudeBits(double value) { return std::bit_cast<uint64_t>(value) << 1 >> 1; }

}  // namespace

uint32_t GetMxcsr() {
  uint32_t value = 0;
  asm volatile("stmxcsr %0" : "=m"(value)::"memory");
  return value;
}

uint32_t SetMxcsr(uint32_t value, uint32_t mask) {
  const uint32_t old = GetMxcsr();
  const uint32_t merged = Merge(old, value, mask);
  // The reserved bits of the merged value must be clear, or this instruction faults.
  asm volatile("ldmxcsr %0" ::"m"(merged) : "memory");
  return old;
}

uint32_t ResetMxcsr() { return SetMxcsr(0x1F80, ~0u); }

uint32_t GetX87ControlWord() {
  uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word)::"memory");
  return word;
}

void RestoreX87ControlWord(uint32_t saved) {
  const auto word = static_cast<uint16_t>(saved);
  asm volatile("fldcw %0" ::"m"(word) : "memory");
}

uint32_t SetX87ControlWord(uint32_t value, uint32_t mask) {
  const uint32_t old = GetX87ControlWord();
  RestoreX87ControlWord(Merge(old, value, mask));
  return old;
}

uint32_t SetX87ControlIfDifferent(uint32_t value, uint32_t mask) {
  const uint32_t old = GetX87ControlWord();
  // A bit of value outside mask makes this test differ on every call, and is written as well.
  if ((old & mask) != value) RestoreX87ControlWord((old & ~mask) | value);
  return old;
}

uint32_t GetX87StatusWord() {
  uint16_t word = 0;
  asm volatile("fnstsw %0" : "=m"(word)::"memory");
  return word;
}

uint32_t GetAndClearX87StatusWord() {
  const uint32_t word = GetX87StatusWord();
  asm volatile("fnclex" ::: "memory");
  return word;
}

uint32_t ControlX87Abstract(uint32_t value, uint32_t mask) {
  HandlePendingX87Exceptions();
  const uint32_t abstract = Merge(ControlToAbstract(GetX87ControlWord()), value, mask);
  RestoreX87ControlWord(ControlFromAbstract(abstract));
  return abstract;
}

uint32_t GetX87StatusAbstract() {
  HandlePendingX87Exceptions();
  return ExceptionsToAbstract(GetX87StatusWord());
}

// There is no wait first, so fnclex discards a pending unmasked exception before its handler can
// run.
uint32_t GetAndClearX87StatusAbstract() { return ExceptionsToAbstract(GetAndClearX87StatusWord()); }

uint32_t IsNan64f(double value) { return MagnitudeBits(value) > InfinityBits; }

uint32_t IsFinite64f(double value) { return MagnitudeBits(value) < InfinityBits; }

}  // namespace ovk
