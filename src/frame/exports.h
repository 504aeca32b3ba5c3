// The implementations of the exports.
//
// The public name ::ovkiName belongs to a stub. It jumps to ovk::ovkiName, which is declared here
// with the type that the public header gives it, and is defined by its family.
#pragma once

#include "ovkcc.h"

// The linker sorts these sections by name, which lays the implementations out in ordinal order.
#ifdef _WIN32
#define OVK_SORTED_TEXT ".text$"
#else
#define OVK_SORTED_TEXT ".text.sorted."
#endif

namespace ovk {

#define OVK_EXPORT(ordinal, name, words) \
  [[gnu::section(OVK_SORTED_TEXT #name)]] decltype(::name) name;
#include "frame/exports.inc"
#undef OVK_EXPORT

}  // namespace ovk
