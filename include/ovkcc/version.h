/* The version query. Include ovkcc.h. */
#ifndef OVKCC_VERSION_H
#define OVKCC_VERSION_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct LibraryVersion {
  int32_t versionMajor;
  int32_t versionMinor;
  int32_t versionUpdate;
  int32_t buildRevision;     /* commits in the source's git checkout; 0 from a tree without git */
  char targetCode[4];        /* the processor target, "z6" */
  const char* libraryName;   /* "ovkCC Tavo (z6)" */
  const char* versionText;   /* such as "9.0.0 (r120)" */
  const char* buildDateText; /* such as "Mar 5 2027" */
} LibraryVersion;

/* A constant record, valid for as long as the library is loaded. Never null. */
const LibraryVersion* OVK_CALL ovkccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
