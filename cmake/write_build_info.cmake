# Writes OUTPUT from TEMPLATE with the version VERSION, the build number BUILD_NUMBER, the revision
# and today's date, and leaves OUTPUT as it is where its text would be the same. The revision is
# REVISION where that is given, or else the number of commits of the checkout whose top is
# SOURCE_DIR, as GIT counts them, or the git on the PATH where GIT is not given; 0 where there is no
# such checkout, or no git.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION=9.0.0 -DBUILD_NUMBER=0 [-DREVISION=...] [-DGIT=...]
#         -DSOURCE_DIR=... -P write_build_info.cmake

# A tree that lies inside some other checkout without being one itself has no revision of its own.
function(count_commits result)
  set(${result} 0 PARENT_SCOPE)
  if(NOT GIT AND EXISTS "${SOURCE_DIR}/.git")
    find_program(git_on_path git NO_CACHE)
    set(GIT ${git_on_path})
  endif()
  if(NOT GIT)
    return()
  endif()
  execute_process(COMMAND ${GIT} rev-parse --show-prefix WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  if(failed OR NOT prefix STREQUAL "")
    return()
  endif()
  execute_process(COMMAND ${GIT} rev-list --count HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(commits MATCHES "^[0-9]+$")
    set(${result} ${commits} PARENT_SCOPE)
  endif()
endfunction()

set(OVKCC_REVISION "${REVISION}")
if(OVKCC_REVISION STREQUAL "")
  count_commits(OVKCC_REVISION)
endif()

# TIMESTAMP follows SOURCE_DATE_EPOCH where that is set.
string(TIMESTAMP OVKCC_BUILD_DATE "%b %d %Y" UTC)
string(REPLACE " 0" " " OVKCC_BUILD_DATE "${OVKCC_BUILD_DATE}")

set(PROJECT_VERSION ${VERSION})
string(REPLACE "." ";" numbers ${VERSION})
list(GET numbers 0 PROJECT_VERSION_MAJOR)
list(GET numbers 1 PROJECT_VERSION_MINOR)
list(GET numbers 2 PROJECT_VERSION_PATCH)
set(OVKCC_BUILD_NUMBER ${BUILD_NUMBER})

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
