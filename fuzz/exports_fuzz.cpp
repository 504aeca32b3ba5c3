// Calls any export of the table. The input decides the function, the size, the addresses and steps,
// the parameters and the contents; the sanitizers and the pages around the rows do the watching.

#include <cstdio>
#include <cstdlib>

#include "support/trial.h"

namespace {

using namespace ovk::test;

void Require(bool holds, const Export& line, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", line.Label().c_str(), what);
  std::abort();
}

// Mostly small, where the edges are; now and then wide, or large enough for streaming stores.
ImageSize ChooseSize(Dice& dice) {
  const int kind = dice.Between(0, 1023);
  if (kind == 1023) return {dice.Between(900, 1100), dice.Between(500, 900)};
  if (kind >= 992) return {dice.Between(1, 1300), dice.Between(1, 8)};
  return {dice.Between(1, 140), dice.Between(1, 24)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Dice dice({data, size});
  const Export& line = ExportTable()[dice.Bits() % ExportTable().size()];
  const ImageSize imageSize = ChooseSize(dice);
  const auto anyPlacement = static_cast<Placement>(dice.Between(0, int(Placement::FarApart)));
  const bool fitsBetweenHoles = imageSize.height <= 24;
  const Placement placement =
      fitsBetweenHoles ? anyPlacement : std::min(anyPlacement, Placement::Arbitrary);
  const Content content = dice.OneOf({Content::Nominal, Content::Wild});

  Trial trial(line, imageSize, placement, dice, content);
  const uint32_t source = trial.src.Hash(), before = trial.result().Hash();
  const Status status = trial.Run();
  Require(trial.MarginsAreIntact(), line, "wrote outside the rows");
  Require(status >= StatusOk || trial.result().Hash() == before, line, "wrote despite an error");
  Require(&trial.result() == &trial.src || trial.src.Hash() == source, line, "wrote to its source");
  return 0;
}
