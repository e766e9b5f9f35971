/*
 * Sorts the spooler's status bits into the three flags of PrinterStatus by testing them against
 * masks. The flags do not exclude each other: a printer both paused and off line sets fault and
 * timedOut. When the printer did not answer, the job's fields are not looked at.
 */
#include "windows/spooler_status.h"

#include <windows.h>
#include <winspool.h>

namespace rr {
namespace {

constexpr DWORD kPrinterPaperOut = PRINTER_STATUS_PAPER_OUT | PRINTER_STATUS_PAPER_PROBLEM;
constexpr DWORD kPrinterNotAnswering =
    PRINTER_STATUS_OFFLINE | PRINTER_STATUS_NOT_AVAILABLE | PRINTER_STATUS_SERVER_UNKNOWN;
// SpoolerPrinterPort keeps a flag once it is set, so even a passing state in this mask, such as a
// pause, marks the rest of the run.
constexpr DWORD kPrinterFault = PRINTER_STATUS_ERROR | PRINTER_STATUS_PAUSED | PRINTER_STATUS_PAPER_JAM |
                                PRINTER_STATUS_USER_INTERVENTION | PRINTER_STATUS_DOOR_OPEN |
                                PRINTER_STATUS_PENDING_DELETION | PRINTER_STATUS_OUTPUT_BIN_FULL |
                                PRINTER_STATUS_NO_TONER;
constexpr DWORD kJobFault = JOB_STATUS_ERROR | JOB_STATUS_PAUSED | JOB_STATUS_DELETING | JOB_STATUS_DELETED |
                            JOB_STATUS_BLOCKED_DEVQ | JOB_STATUS_USER_INTERVENTION;

bool any(std::uint32_t bits, DWORD mask) { return (bits & mask) != 0; }

}  // namespace

PrinterStatus printerStatusFromSpooler(const SpoolerReport& report) {
  PrinterStatus status;
  if (!report.printerAnswered) {
    status.timedOut = true;
    return status;
  }
  status.outOfPaper = any(report.printerStatus, kPrinterPaperOut) ||
                      (report.jobFound && any(report.jobStatus, JOB_STATUS_PAPEROUT));
  status.timedOut = any(report.printerStatus, kPrinterNotAnswering) ||
                    any(report.printerAttributes, PRINTER_ATTRIBUTE_WORK_OFFLINE) ||
                    (report.jobFound && any(report.jobStatus, JOB_STATUS_OFFLINE));
  // A job asked about but not found counts as a fault; endRawDocument clears jobAsked beforehand,
  // because an ended job may rightly be gone.
  status.fault = any(report.printerStatus, kPrinterFault) || (report.jobAsked && !report.jobFound) ||
                 (report.jobFound && any(report.jobStatus, kJobFault));
  return status;
}

}  // namespace rr
