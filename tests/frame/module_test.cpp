#include <gtest/gtest.h>

#include <sstream>

#include "core/ovkcore.h"
#include "frame/dll_main.h"
#include "ovkcc.h"

namespace ovk::test {
namespace {

TEST(Module, TheVersionRecordAgreesWithItself) {
  const LibraryVersion* version = ovkccGetLibVersion();
  EXPECT_EQ(version, ovkccGetLibVersion());
  EXPECT_EQ(std::string(version->targetCode, 4), std::string("z6\0\0", 4));
  EXPECT_STREQ(version->libraryName, "ovkCC Tavo (z6)");
  EXPECT_EQ(version->versionText,
            (testing::Message() << version->versionMajor << '.' << version->versionMinor << '.'
                                << version->versionUpdate << " (r" << version->buildRevision << ')')
                .GetString());

  std::string month;
  int day = 0, year = 0;
  std::istringstream(version->buildDateText) >> month >> day >> year;
  EXPECT_NE(
      std::string(" Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec ").find(' ' + month + ' '),
      std::string::npos);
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

}  // namespace
}  // namespace ovk::test
