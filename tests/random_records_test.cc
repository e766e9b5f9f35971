// Any roster, however damaged, gives reports or the error stop: never a
// crash or a read outside a record or a table.
#include <gtest/gtest.h>

#include <random>

#include "failure/run_stop.h"
#include "reports/reports.h"
#include "support/fakes.h"
#include "support/string_channel.h"

namespace rr::test {
namespace {

TEST(RandomRecords, GiveReportsOrErrorFive) {
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, PilotRecord::kSize);
  int reported = 0;
  for (int round = 0; round < 3000; ++round) {
    std::array<std::uint8_t, PilotRecord::kSize> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    // Small values reach the tables' ranges as often as wild ones.
    if (round % 2 == 0) {
      for (const std::size_t position : {18U, 19U, 20U, 21U, 24U, 31U, 33U}) bytes[position - 1] %= 40;
    }
    const PilotRecord record(bytes.data(), static_cast<std::size_t>(round % 3 == 0 ? length(random) : 124));
    try {
      const std::optional<PilotView> view = decodePilot(record);
      if (!view) continue;
      StringChannel screen;
      StringChannel out;
      FakePrinterPort port;
      PrinterChannel printer(port);
      ShortReportHeaderMark header;
      showScreenSummary(Pilot{record, *view}, screen);
      writeStatsSheet(Pilot{record, *view}, printer, screen);
      writeShortReport(*view, out, header);
      EXPECT_TRUE(port.bytes().ends_with("\f\r\n"));
      ++reported;
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.error, kRecordTooShort);
      EXPECT_LT(record.size(), PilotRecord::kSize);
    }
  }
  EXPECT_GT(reported, 1000);
}

}  // namespace
}  // namespace rr::test
