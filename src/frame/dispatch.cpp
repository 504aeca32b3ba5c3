// The exported names. Each is a stub that jumps through its slot of a read-only table.

#include "frame/exports.h"

namespace ovk {

// One address per export, in ordinal order. As a record it keeps the functions' types.
struct ExportSlots {
#define OVK_EXPORT(ordinal, name, words) decltype(&ovk::name) name = &ovk::name;
#include "frame/exports.inc"
#undef OVK_EXPORT
};

extern "C" [[gnu::used]] constinit const ExportSlots ExportSlotTable{};

#ifdef _WIN32
// The import library decorates each name with the listed count, so it has to be the true one.
template <class Result, class... Arguments>
constexpr int ArgumentWords(Result(OVK_CALL*)(Arguments...)) {
  return (0 + ... + ((sizeof(Arguments) + 3) / 4));
}

#define OVK_EXPORT(ordinal, name, words) static_assert(ArgumentWords(name) == (words));
#include "frame/exports.inc"
#undef OVK_EXPORT
#endif

}  // namespace ovk

// A stub is a single jump, so the implementation finds the arguments and the return address just as
// the caller left them. On Windows its symbol is decorated with the bytes of its arguments.
// clang-format off
asm(".text\n"
    ".set .Lslot, 0\n"
#ifdef _WIN32
    R"(
    .macro DecoratedStub name, bytes
        .globl _\name\()@\bytes
      _\name\()@\bytes:
        jmp *_ExportSlotTable + 4 * .Lslot
    .endm
    .macro ExportStub name, words
        .altmacro
        DecoratedStub \name, %(4 * \words)
        .noaltmacro
    .endm
    )"
#else
    R"(
    .macro ExportStub name, words
        .globl \name
        .type \name, @function
      \name:
        jmp *ExportSlotTable + 8 * .Lslot(%rip)
        .size \name, . - \name
    .endm
    )"
#endif
#define OVK_EXPORT(ordinal, name, words) \
    ".p2align 3\n"                       \
    "ExportStub " #name ", " #words "\n" \
    ".set .Lslot, .Lslot + 1\n"
#include "frame/exports.inc"
#undef OVK_EXPORT
);
// clang-format on
