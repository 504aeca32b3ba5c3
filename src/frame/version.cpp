/*
 * Hands out the library's version record, filled in from build macros.
 */
#include "build_info.h"
#include "frame/exports.h"

namespace ovk {

const LibraryVersion* OVK_CALL ovkccGetLibVersion() {
  static constexpr LibraryVersion Version{
      .versionMajor = OVK_VERSION_MAJOR,
      .versionMinor = OVK_VERSION_MINOR,
      .versionUpdate = OVK_VERSION_UPDATE,
      .buildRevision = OVK_REVISION,
      .targetCode = "z6",
      .libraryName = "ovkCC Tavo (z6)",
      .versionText = OVK_VERSION_TEXT,
      .buildDateText = OVK_BUILD_DATE_TEXT,
  };
  // The record has static storage, so the pointer stays valid and must not be freed.
  return &Version;
}

}  // namespace ovk
