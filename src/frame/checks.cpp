/*
 * Runs an export's tests in the order that its rules give and returns the first failure, so a call
 * with several faults has one fixed answer.
 */
#include "frame/checks.h"

namespace ovk {

Status CheckArguments(const Checks& checks, ImageFaults src, ImageFaults dst, ImageSize size) {
  const auto testsDue = [&](When when) -> Status {
    if (checks.images == when && (src.nullArgument || dst.nullArgument)) return StatusNullPointer;
    if (checks.planes == when && (src.nullPlane || dst.nullPlane)) return StatusNullPointer;
    if (checks.steps == when && (src.stepBelowOne || dst.stepBelowOne)) return StatusBadStep;
    return StatusOk;
  };
  const bool tooSmall = size.width < checks.minSize.width || size.height < checks.minSize.height;
  const bool odd = size.width % checks.block.width != 0 || size.height % checks.block.height != 0;

  if (const Status status = testsDue(When::BeforeSize); IsError(status)) return status;
  if (tooSmall || (odd && checks.remainder == Remainder::Reject)) return StatusBadSize;
  if (const Status status = testsDue(When::AfterSize); IsError(status)) return status;
  // A null array of steps leaves every step at 0, so rules that test steps have already returned
  // StatusBadStep for it.
  if (src.nullSteps || dst.nullSteps) return StatusNullPointer;
  return odd && checks.remainder == Remainder::Warn ? StatusOddSize : StatusOk;
}

}  // namespace ovk
