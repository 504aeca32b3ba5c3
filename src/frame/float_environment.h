// The calling thread's floating-point environment.
//
// A routine with a `value` and a `mask` changes only the bits of the mask. Every routine is a
// barrier to the compiler for loads and stores, and so for arithmetic that lies between them.
#pragma once

#include <cstdint>

namespace ovk {

// The SIMD control and status register. The setters return its previous value.
uint32_t GetMxcsr();
uint32_t SetMxcsr(uint32_t value, uint32_t mask);
uint32_t ResetMxcsr();  // all exceptions masked, round to nearest, flags clear

// The x87 control word. The setters return its previous value.
uint32_t GetX87ControlWord();
uint32_t SetX87ControlWord(uint32_t value, uint32_t mask);
uint32_t SetX87ControlIfDifferent(uint32_t value, uint32_t mask);  // `value` is not masked
void RestoreX87ControlWord(uint32_t saved);

// The x87 status word; clearing concerns its exception flags.
uint32_t GetX87StatusWord();
uint32_t GetAndClearX87StatusWord();

// An encoding of the x87 words that is independent of the hardware's bit layout.
enum X87Abstract : uint32_t {
  AbstractInexact = 0x1,
  AbstractUnderflow = 0x2,
  AbstractOverflow = 0x4,
  AbstractDivideByZero = 0x8,
  AbstractInvalid = 0x10,
  AbstractDenormal = 0x80000,
  AbstractRounding = 0x300,  // 0 to nearest, 0x100 down, 0x200 up, 0x300 toward zero
  AbstractPrecision = 0x30000,
  AbstractPrecision64 = 0,
  AbstractPrecision53 = 0x10000,
  AbstractPrecision24 = 0x20000,
  AbstractAffineInfinity = 0x40000,
};

uint32_t ControlX87Abstract(uint32_t value, uint32_t mask);  // returns the new setting
uint32_t GetX87StatusAbstract();
uint32_t GetAndClearX87StatusAbstract();

// 1 or 0, as a whole 32-bit word. These look at the bits alone, so a signalling NaN raises nothing.
uint32_t IsNan64f(double value);
uint32_t IsFinite64f(double value);

}  // namespace ovk
