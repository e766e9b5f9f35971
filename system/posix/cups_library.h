// libcups, loaded the first time the printer is used. A run that writes
// only files maps none of the print service's libraries, which would more
// than double the program's memory and slow every start.
#pragma once

#include <cups/cups.h>

namespace rr {

// Every libcups call that the printer port makes.
// clang-format off
#define ROSTER_CUPS_CALLS(CALL) \
  CALL(cupsAddOption) \
  CALL(cupsCancelJob2) \
  CALL(cupsDoRequest) \
  CALL(cupsEncodeOptions2) \
  CALL(cupsEncryption) \
  CALL(cupsFinishDocument) \
  CALL(cupsFreeDests) \
  CALL(cupsFreeOptions) \
  CALL(cupsGetNamedDest) \
  CALL(cupsGetOption) \
  CALL(cupsLastError) \
  CALL(cupsLastErrorString) \
  CALL(cupsParseOptions) \
  CALL(cupsServer) \
  CALL(cupsSetPasswordCB2) \
  CALL(cupsStartDocument) \
  CALL(cupsUser) \
  CALL(cupsWriteRequestData) \
  CALL(httpAssembleURIf) \
  CALL(httpClose) \
  CALL(httpConnect2) \
  CALL(httpError) \
  CALL(httpGetFd) \
  CALL(httpGetStatus) \
  CALL(httpSetTimeout) \
  CALL(httpStatus) \
  CALL(ippAddInteger) \
  CALL(ippAddString) \
  CALL(ippAddStrings) \
  CALL(ippDelete) \
  CALL(ippErrorString) \
  CALL(ippFindAttribute) \
  CALL(ippGetBoolean) \
  CALL(ippGetCollection) \
  CALL(ippGetCount) \
  CALL(ippGetInteger) \
  CALL(ippGetStatusCode) \
  CALL(ippGetString) \
  CALL(ippNewRequest) \
  CALL(ippPort) \
  CALL(pwgMediaForLegacy) \
  CALL(pwgMediaForPPD) \
  CALL(pwgMediaForPWG)
// clang-format on

struct CupsLibrary {
// The name is a declarator here and cannot be put in parentheses.
#define ROSTER_CUPS_POINTER(name) decltype(&::name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  ROSTER_CUPS_CALLS(ROSTER_CUPS_POINTER)
#undef ROSTER_CUPS_POINTER
};

// Loads libcups once; null when it is not installed or lacks a call.
const CupsLibrary* loadCupsLibrary();
// The loaded library: only after loadCupsLibrary() gave one.
const CupsLibrary& cups();

}  // namespace rr
