/*
 * Holds the shared table of exports and finds its lines by label.
 */
#include "support/export_table.h"

#include "support/trial.h"

namespace ovk::test {

std::vector<Export>& ExportTable() {
  // Built on first use, so static AddExports objects in other files can fill it in any order.
  static std::vector<Export> table;
  return table;
}

const Export& FindExport(const std::string& label) {
  for (const Export& line : ExportTable()) {
    if (line.Label() == label) return line;
  }
  throw std::logic_error(label + " is not in the table");
}

Arguments AnyAlpha(Trial& trial) { return {int64_t{trial.dice().Bits()}}; }

}  // namespace ovk::test
