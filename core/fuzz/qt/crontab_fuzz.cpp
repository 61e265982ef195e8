// libFuzzer entry for crontab lines as the scheduled-jobs tool lists them: the user's own
// crontab and the system's files under /etc/cron.d, written by packages. The first byte
// says whether the line is a job switched off.

#include <cstddef>
#include <cstdint>

#include "features/tools/models/scheduled_job.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace tools = zt::app::tools;
  zt::fuzz::FuzzInput input(data, size);
  const bool enabled = input.take_choice(2) == 0;
  const QString text = zt::fuzz::utf8(input.text());
  int index = 0;
  for (const QString& line : text.split(u'\n')) {
    static_cast<void>(tools::parseCronLine(line.trimmed(), index++, enabled));
  }
  static_cast<void>(tools::parseCronSchedule(text));
  static_cast<void>(tools::truncateCommand(text));
  return 0;
}
