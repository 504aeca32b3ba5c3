// Row kernels that fill a row with a repeated unit, fill or copy the units that a mask selects, or
// copy four-channel pixels while keeping the destination's fourth channel. FillRowPattern16 serves
// the tone maps; the rest of the family no function calls.
//
// A pattern buffer holds the unit repeated from its first byte: 16 bytes for units of 1, 2, 4, 8
// and 16 bytes, 48 for units of 3, 6 and 12. Where the destination is not 16-aligned, every member
// but FillRowPattern16 reads on from a shifted start, so its buffer must repeat the unit over 31
// (or 63) bytes. Lengths are whole units; counts at least 1.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ovk::tone {

// `length` in bytes; a nonzero `stream` writes the aligned blocks with streaming stores.
void FillRowPattern16(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit2(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit3(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit4(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit6(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit8(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit12(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);
void FillRowUnit16(const uint8_t* pattern, uint8_t* dst, ptrdiff_t length, int32_t stream);

// A byte (C1) or a 3-byte pixel (C3) whose mask byte is nonzero takes the pattern's unit or the
// source's unit at the same place; every other keeps its value. `count` in units.
void FillRowMaskedC1(const uint8_t* pattern, uint8_t* dst, int count, const uint8_t* mask);
void FillRowMaskedC3(const uint8_t* pattern, uint8_t* dst, int count, const uint8_t* mask);
void CopyRowMaskedC1(const uint8_t* src, uint8_t* dst, int count, const uint8_t* mask);
void CopyRowMaskedC3(const uint8_t* src, uint8_t* dst, int count, const uint8_t* mask);

// Channels 0 to 2 from `src`; `count` in elements, a multiple of 4.
void CopyRowKeepAlpha8u(const uint8_t* src, uint8_t* dst, int count);
void CopyRowKeepAlpha16u(const uint16_t* src, uint16_t* dst, int count);

}  // namespace ovk::tone
