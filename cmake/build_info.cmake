# The numbers and the date of the version record, written to build_info.h.

set(OVKCC_BUILD_NUMBER 0 CACHE STRING "The fourth number of the DLL's file version")

# Unless given with -DOVKCC_REVISION, the revision is the number of commits; 0 outside a checkout.
if(NOT DEFINED OVKCC_REVISION)
  execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE OVKCC_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT OVKCC_REVISION)
    set(OVKCC_REVISION 0)
  endif()
endif()

# TIMESTAMP follows SOURCE_DATE_EPOCH where that is set.
string(TIMESTAMP OVKCC_BUILD_DATE "%b %d %Y" UTC)
string(REPLACE " 0" " " OVKCC_BUILD_DATE "${OVKCC_BUILD_DATE}")

configure_file(src/frame/build_info.h.in generated/build_info.h @ONLY)
