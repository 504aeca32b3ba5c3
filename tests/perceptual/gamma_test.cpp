#include <cmath>

#include "perceptual/gamma_tables.h"
#include "support/samples.h"

namespace ovk::test {
namespace {

// The rule of the tables, with the standard power function in place of the compiler's own.
template <class T>
T EntryByRule(bool forward, int index) {
  constexpr double Full = std::numeric_limits<T>::max();
  const double v = index / Full;
  const double c = forward ? (v < 0.018 ? 4.5 * v : 1.099 * std::pow(v, 0.45) - 0.099)
                           : (v < 0.0812 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1 / 0.45));
  return static_cast<T>(std::nearbyint(static_cast<float>(Full * c)));
}

TEST(GammaTables, FollowTheirRule) {
  const auto expectRule = [](const auto& table, bool forward) {
    using T = std::decay_t<decltype(table[0])>;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
      ASSERT_EQ(table[i], EntryByRule<T>(forward, i)) << sizeof(T) << " bytes, entry " << i;
    }
  };
  expectRule(GammaFwdTable8, true);
  expectRule(GammaInvTable8, false);
  expectRule(GammaFwdTable16, true);
  expectRule(GammaInvTable16, false);
}

// Entry 1 of the 8-bit forward table is 4.5, which goes to 4; the 16-bit inverse falls at 5322.
TEST(GammaTables, MapTheTellingSamples) {
  EXPECT_EQ(Apply("ovkiGammaFwd_8u_C3R", {2, 1}, {{0, 1, 4, 5, 128, 255}}),
            (Planes<>{{0, 4, 18, 23, 180, 255}}));
  EXPECT_EQ(Apply("ovkiGammaInv_8u_P3R", {3, 1}, {{1, 2, 3}, {20, 21, 128}, {255, 0, 17}}),
            (Planes<>{{0, 0, 1}, {4, 5, 67}, {255, 0, 4}}));
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiGammaFwd_16u_C3R", {2, 1},
                                       {{1, 3, 1179, 1180, 65534, 32768}})),
            (Planes<uint16_t>{{4, 14, 5306, 5326, 65535, 46236}}));
  EXPECT_EQ((Apply<uint16_t, uint16_t>("ovkiGammaInv_16u_AC4IR", {2, 1},
                                       {{5321, 5322, 65534, 7, 65535, 32768, 0, 9}})),
            (Planes<uint16_t>{{1182, 1179, 65533, 7, 65535, 17013, 0, 9}}));
}

}  // namespace
}  // namespace ovk::test
