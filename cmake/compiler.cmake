# Language, instruction set and warnings, for everything that the project compiles.

option(OVKCC_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(OVKCC_FUZZ "Build the fuzzer as well; needs Clang and OVKCC_SANITIZE" OFF)

set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Results are exact to the bit, so every float operation is one SSE instruction, rounded by itself.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-mssse3;-mno-sse4.1;-mfpmath=sse;-ffp-contract=off>")

add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Wno-sign-conversion>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wmissing-declarations;-Wno-missing-field-initializers>"
  "$<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Wno-overlength-strings>")

if(WIN32)
  # Callers align the stack to 4 bytes only, and have none of the compiler's runtime DLLs.
  add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-mincoming-stack-boundary=2>")
  add_link_options(-static)
endif()

if(OVKCC_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer ${sanitizers})
  add_link_options(${sanitizers})
endif()

if(OVKCC_FUZZ)
  # Only the branches steer the fuzzer. Tracing every comparison would slow it down for nothing.
  set(ovkcc_coverage -fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp,stack-depth)
endif()
