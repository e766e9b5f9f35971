# The warnings every target of ours is built with, as an interface target so
# that no flag leaks into code we do not own.
add_library(roster_warnings INTERFACE)
target_compile_options(roster_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
  -Wcast-qual -Wformat=2)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(roster_warnings INTERFACE
    -Wuseless-cast -Wduplicated-cond -Wlogical-op)
  # GCC 12 reports a false overlap in std::string's operator+ with a literal
  # first operand when optimising (its bug 105651); later compilers do not.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(roster_warnings INTERFACE -Wno-restrict)
  endif()
endif()
# MinGW's libstdc++ streams, inlined by the optimiser, give false null
# dereference warnings in any code that reads a stream (GCC 12 for Windows).
if(MINGW)
  target_compile_options(roster_warnings INTERFACE -Wno-null-dereference)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang's -Wshadow leaves out what GCC's catches (a constructor parameter
  # hiding a member), and its -Wextra leaves out fallthrough; ask for both.
  target_compile_options(roster_warnings INTERFACE -Wshadow-all -Wimplicit-fallthrough)
endif()
if(ROSTER_WARNINGS_AS_ERRORS)
  target_compile_options(roster_warnings INTERFACE -Werror)
endif()
# The library's own checks of bounds and preconditions in the debug builds.
target_compile_definitions(roster_warnings INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
