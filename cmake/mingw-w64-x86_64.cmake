# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# one static .exe that needs no DLL beyond the system's. The tests run it
# under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ROSTER_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ROSTER_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ROSTER_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ROSTER_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ROSTER_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Every run of a built program goes through Wine in the build's own prefix
# (see wine-run.sh for the settings).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
