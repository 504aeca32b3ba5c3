# Builds the version record of a copy of the library's tree in a checkout of its own: a new commit
# must reach the record without CMake configuring again, a build that changes nothing must leave it
# alone, and a tree without git must give revision 0. A checkout configured where no git is found
# must say so, and its builds must count the commits once git is there; a tree that is no checkout
# must say nothing.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGIT=... -DGENERATOR=Ninja -DCXX=... -DC=...
#         -P revision_test.cmake

set(tree ${WORK_DIR}/tree)
set(record src/CMakeFiles/ovkcc_internal.dir/frame/version.cpp.o)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${tree} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(commit)
  run(${GIT} -c user.name=ovkCC -c user.email=ovkcc@localhost commit -q --allow-empty -m ${ARGN})
endfunction()

# Sets `result` to TRUE where `text` holds `part`, and to FALSE where not.
function(holds result text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    set(${result} FALSE PARENT_SCOPE)
  else()
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Configures a build, and checks whether CMake said that it found no git.
function(configure build noticed)
  run(${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DBUILD_TESTING=OFF
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${C} ${ARGN})
  holds(was "${output}" "No git found")
  if(NOT was STREQUAL noticed)
    message(FATAL_ERROR "Expected the notice of no git: ${noticed}; CMake said:\n${output}")
  endif()
endfunction()

# Builds the version record and checks the revision in its text, and whether it was compiled.
function(expect_revision build revision compiled)
  run(${CMAKE_COMMAND} --build ${build} --target ${record})
  holds(was "${output}" "Building CXX")
  if(NOT was STREQUAL compiled)
    message(FATAL_ERROR "Expected the record compiled: ${compiled}; the build said:\n${output}")
  endif()
  file(STRINGS ${build}/${record} texts REGEX "^9\\.0\\.[0-9]+ \\(r[0-9]+\\)$")
  if(NOT texts MATCHES "\\(r${revision}\\)")
    message(FATAL_ERROR "Expected revision ${revision}, found '${texts}'")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
foreach(part CMakeLists.txt cmake examples include src)
  file(COPY ${SOURCE_DIR}/${part} DESTINATION ${tree})
endforeach()
run(${GIT} init -q)
run(${GIT} add -A)
commit(first)
commit(second)
set(build ${WORK_DIR}/build)
configure(${build} FALSE)
expect_revision(${build} 2 TRUE)
commit(third)
expect_revision(${build} 3 TRUE)
expect_revision(${build} 3 FALSE)

# As if git were installed only after CMake configured: the build finds it.
set(late ${WORK_DIR}/git_found_late)
configure(${late} TRUE -DCMAKE_DISABLE_FIND_PACKAGE_Git=ON)
expect_revision(${late} 3 TRUE)

file(REMOVE_RECURSE ${tree}/.git)
expect_revision(${build} 0 TRUE)
configure(${late} FALSE -DCMAKE_DISABLE_FIND_PACKAGE_Git=ON)
expect_revision(${late} 0 TRUE)
