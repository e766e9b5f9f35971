// The C and C++ library's ways to reach the machine, made compile errors in
// the core and the console. The build forces this header into every one of
// their files (src/CMakeLists.txt, roster_wall()); a system folder's files do
// not get it. Such code belongs in system/posix/ or system/windows/, behind
// an interface of src/platform/, which main hands in.
//
// Each name becomes an identifier that does not exist and says so, so the
// compiler's error names it: "'cout_reaches_the_machine_..._system_folder'
// is not a member of 'std'", with a note of this header's line. The
// standard headers that declare names the core's own headers need come
// first, so that their declarations are made before the names change; each
// is included once, so including it again later does nothing. A standard
// header that uses a clock in its inline code (<thread>, <mutex>,
// <condition_variable>) stops with the clock's message: the core runs on
// one thread and waits only through the platform.
//
// The four headers that hold nothing but the machine (the standard
// streams, file streams, the file system, random devices and engines) are
// marked as already included, by their include guards in libstdc++ and
// libc++, so they cost nothing here and are empty in the core; their names
// are still caught below. <iostream> would also start the standard
// streams in every file that includes it.
//
// Plain code is untouched: strings, containers, algorithms, to_chars and
// exceptions, snprintf into a buffer.
#pragma once

// IWYU pragma: begin_keep
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iosfwd>
#include <string>
// IWYU pragma: end_keep

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
#define _GLIBCXX_IOSTREAM 1
#define _GLIBCXX_FSTREAM 1
#define _GLIBCXX_FILESYSTEM 1
#define _GLIBCXX_RANDOM 1
#define _LIBCPP_IOSTREAM
#define _LIBCPP_FSTREAM
#define _LIBCPP_FILESYSTEM
#define _LIBCPP_RANDOM
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

// The standard streams: the program's own output goes through the
// TextStreams of platform/platform.h.
#define cin cin_reaches_the_machine_use_the_platform_Keyboard_from_a_system_folder
#define cout cout_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define cerr cerr_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define clog clog_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define wcin wcin_reaches_the_machine_use_the_platform_Keyboard_from_a_system_folder
#define wcout wcout_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define wcerr wcerr_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define wclog wclog_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder

// File streams and the file system: files go through the platform's
// FileSystem (platform/file_system.h).
#define ofstream ofstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define ifstream ifstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define fstream fstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define filebuf filebuf_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define wofstream wofstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define wifstream wifstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define wfstream wfstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define wfilebuf wfilebuf_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define basic_ofstream basic_ofstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define basic_ifstream basic_ifstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define basic_fstream basic_fstream_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define basic_filebuf basic_filebuf_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define filesystem filesystem_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define fopen(...) fopen_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define freopen(...) freopen_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder
#define tmpfile(...) tmpfile_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder

// Clocks and time: the core keeps no time; a time that matters (a key
// decoder's wait) is handed in by the system folder.
#define system_clock system_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define steady_clock steady_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define high_resolution_clock high_resolution_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define file_clock file_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define utc_clock utc_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define tai_clock tai_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define gps_clock gps_clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define time(...) time_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define clock(...) clock_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define timespec_get(...) timespec_get_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define localtime(...) localtime_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define gmtime(...) gmtime_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define mktime(...) mktime_reaches_the_machine_time_is_handed_in_from_a_system_folder
#define ctime(...) ctime_reaches_the_machine_time_is_handed_in_from_a_system_folder

// Randomness from the machine: the run is the same on every machine.
#define random_device random_device_reaches_the_machine_the_core_is_deterministic

// The environment: main decides what the machine offers and hands it in.
#define getenv(...) getenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#define secure_getenv(...) \
  secure_getenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#define setenv(...) setenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#define unsetenv(...) unsetenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#define putenv(...) putenv_reaches_the_machine_main_hands_in_what_the_core_needs_from_a_system_folder
#define system(...) system_reaches_the_machine_the_core_runs_no_command

// Output of the C library: text goes out through a platform TextStream,
// the screen model or a channel; formatting into a buffer (snprintf) stays.
#define printf(...) printf_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define vprintf(...) vprintf_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define fprintf(...) fprintf_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define vfprintf(...) vfprintf_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define puts(...) puts_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define fputs(...) fputs_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define putchar(...) putchar_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define fputc(...) fputc_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define fwrite(...) fwrite_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define perror(...) perror_reaches_the_machine_use_a_platform_TextStream_from_a_system_folder
#define scanf(...) scanf_reaches_the_machine_use_the_platform_Keyboard_from_a_system_folder
#define getchar(...) getchar_reaches_the_machine_use_the_platform_Keyboard_from_a_system_folder
#define fgets(...) fgets_reaches_the_machine_use_the_platform_Keyboard_from_a_system_folder
#define fread(...) fread_reaches_the_machine_use_the_platform_FileSystem_from_a_system_folder

// Ending the process: the run ends by returning to main, a failure by a
// RunStop, a signal through System::endBySignal.
#define exit(...) exit_ends_the_process_return_to_main_or_throw_a_RunStop
#define quick_exit(...) quick_exit_ends_the_process_return_to_main_or_throw_a_RunStop
#define abort(...) abort_ends_the_process_return_to_main_or_throw_a_RunStop
#define atexit(...) atexit_ends_the_process_return_to_main_or_throw_a_RunStop
#define at_quick_exit(...) at_quick_exit_ends_the_process_return_to_main_or_throw_a_RunStop
