# Debian's usual hardening, as dpkg-buildflags gives it to a package, carried
# here so that every build has it without dpkg-dev: the stack protector (and
# stack clash protection), format strings checked, the C library's fortified
# calls where the build optimises, a position-independent executable and,
# on ELF systems, relocations made read-only and bound at start. The
# sanitizer and fuzz builds keep their own flags; Windows is not ELF and its
# linker makes its own choices.
cmake_dependent_option(ROSTER_HARDENING "Build with the usual hardening flags (stack protector, fortify, PIE, RELRO, BIND_NOW)" ON
                       "NOT ROSTER_SANITIZE;NOT ROSTER_FUZZ;NOT WIN32" OFF)
if(NOT ROSTER_HARDENING)
  return()
endif()

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fPIE)
# Fortified calls need the optimiser; a builder's own flags that choose a
# level (dpkg-buildflags' CPPFLAGS folded into CXXFLAGS) are left to win.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
# A position-independent executable: not a shared module (a preloaded
# library), nor a program linked statically (ROSTER_STATIC_LINK), which
# the linker would not make position-independent anyway.
add_link_options("$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:ROSTER_STATIC_LINK>>>>:-pie>")
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  # Every symbol is bound at start, so a call into a shared library goes
  # through its GOT entry at once rather than through a PLT stub's jump.
  add_compile_options(-fno-plt)
endif()
