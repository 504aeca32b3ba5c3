/*
 * Compares the library's self-description with its real behaviour: its version record, its entry
 * point, its companion library's cache limit and, on Windows, its export table. The export test
 * first tries the stack probe on a function whose result is known, then looks up each listed entry
 * by name and by ordinal and calls it through the same probe.
 */
#include <gtest/gtest.h>

#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/ovkcore.h"
#include "frame/dll_main.h"
#include "ovkcc.h"

namespace ovk::test {
namespace {

TEST(Module, TheVersionRecordAgreesWithItself) {
  const LibraryVersion* version = ovkccGetLibVersion();
  EXPECT_EQ(version, ovkccGetLibVersion());
  // Both strings are built with length 4, so the two trailing zero bytes are compared as well.
  EXPECT_EQ(std::string(version->targetCode, 4), std::string("z6\0\0", 4));
  EXPECT_STREQ(version->libraryName, "ovkCC Tavo (z6)");
  EXPECT_EQ(version->versionText,
            (testing::Message() << version->versionMajor << '.' << version->versionMinor << '.'
                                << version->versionUpdate << " (r" << version->buildRevision << ')')
                .GetString());

  std::string month;
  int day = 0, year = 0;
  std::istringstream(version->buildDateText) >> month >> day >> year;
  // The spaces around the month make it match as a whole word: "an" would otherwise be found
  // inside "Jan". An empty month becomes two spaces and is not found either.
  EXPECT_NE(
      std::string(" Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec ").find(' ' + month + ' '),
      std::string::npos);
  // Extraction skips repeated spaces and leading zeros, so rebuilding the text proves that it has
  // single spaces and an unpadded day.
  EXPECT_EQ(version->buildDateText, month + ' ' + std::to_string(day) + ' ' + std::to_string(year));
}

TEST(Module, StartUpSucceedsForAnyReason) {
  for (const uint32_t reason : {0, 1, 2, 3, 99}) EXPECT_EQ(DllMain(nullptr, reason, nullptr), 1);
}

TEST(Module, TheCompanionLibraryKnowsTheLargestCache) {
  int32_t size = 0;
  EXPECT_EQ(ovkGetMaxCacheSizeB(nullptr), StatusNullPointer);
  ASSERT_EQ(ovkGetMaxCacheSizeB(&size), StatusOk);
  EXPECT_GE(size, 256 << 10);
}

#ifdef _WIN32
struct Listed {
  int ordinal;
  const char* name;
  int words;
};

// Each OVK_EXPORT entry of the included list expands to one initializer, with the name turned into
// a string.
constexpr Listed Exports[] = {
#define OVK_EXPORT(ordinal, name, words) {ordinal, #name, words},
#include "frame/exports.inc"
#undef OVK_EXPORT
};

// Calls `function` as a caller of the library would, with `words` words of zeros for arguments,
// and returns how many words it removed from the stack before it returned.
int WordsRemoved(FARPROC function, int words) {
  int left = 0;  // bytes, of those pushed
  int count = words;
  // EDI keeps the old stack pointer across the call, since callees preserve it. With 3 words
  // pushed, a callee that removes them leaves 0 bytes and yields 3; one that doesn't leaves 12 and
  // yields 0. ESP is then restored either way.
  asm volatile(
      "mov %%esp, %%edi\n\t"
      "1:\n\t"
      "test %%ecx, %%ecx\n\t"
      "jz 2f\n\t"
      "push $0\n\t"
      "dec %%ecx\n\t"
      "jmp 1b\n"
      "2:\n\t"
      "call *%%esi\n\t"
      "mov %%edi, %%eax\n\t"
      "sub %%esp, %%eax\n\t"
      "mov %%edi, %%esp"
      : "=a"(left), "+c"(count)
      : "S"(function)
      : "edx", "edi", "memory", "cc");
  return words - left / 4;
}

// Leaves its arguments to its caller.
int __cdecl KeepsItsArguments(int, int, int) { return 0; }

// Null pointers and empty sizes make every image function return at once.
TEST(Module, EveryExportIsFoundByNameAndOrdinalAndRemovesItsArguments) {
  EXPECT_EQ(
      WordsRemoved(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&KeepsItsArguments)), 3),
      0);
  // This finds only a module that is already loaded and adds no reference, so there is nothing to
  // release.
  const HMODULE module = GetModuleHandleA("ovkccz6-9.0.dll");
  ASSERT_NE(module, nullptr);
  for (const Listed& listed : Exports) {
    const FARPROC byName = GetProcAddress(module, listed.name);
    ASSERT_NE(byName, nullptr) << listed.name;
    EXPECT_EQ(byName, GetProcAddress(module, MAKEINTRESOURCEA(listed.ordinal))) << listed.name;
    EXPECT_EQ(WordsRemoved(byName, listed.words), listed.words) << listed.name;
  }
}
#endif

}  // namespace
}  // namespace ovk::test
