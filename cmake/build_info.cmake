# The numbers and the date of the version record and the DLL's version resource, in
# generated/build_info.h. Every build writes the header anew, and replaces it only when its text
# changes, so that a new commit or a new day rebuilds those two and nothing else.

set(OVKCC_BUILD_NUMBER 0 CACHE STRING "The fourth number of the DLL's file version")
# Unless given with -DOVKCC_REVISION, the revision is the number of commits; 0 outside a checkout.
# Each build looks for git again where none is found here, so that installing it is enough.
find_package(Git QUIET)
if("${OVKCC_REVISION}" STREQUAL "" AND NOT GIT_EXECUTABLE AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  message(NOTICE "No git found, so this checkout builds as revision 0: install git, and the next "
                 "build counts its commits, or configure with -DOVKCC_REVISION=N.")
endif()

set(ovkcc_build_info ${PROJECT_BINARY_DIR}/generated/build_info.h)
set(ovkcc_write_build_info ${CMAKE_COMMAND}
    -DTEMPLATE=${PROJECT_SOURCE_DIR}/src/frame/build_info.h.in -DOUTPUT=${ovkcc_build_info}
    -DVERSION=${PROJECT_VERSION} -DBUILD_NUMBER=${OVKCC_BUILD_NUMBER} -DREVISION=${OVKCC_REVISION}
    -DGIT=${GIT_EXECUTABLE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -P ${CMAKE_CURRENT_LIST_DIR}/write_build_info.cmake)

# Once now too, for the tools that read the sources before anything is built.
execute_process(COMMAND ${ovkcc_write_build_info} COMMAND_ERROR_IS_FATAL ANY)
add_custom_target(ovkcc_build_info COMMAND ${ovkcc_write_build_info} BYPRODUCTS ${ovkcc_build_info}
                  COMMENT "Taking the revision and the date of the build" VERBATIM)
