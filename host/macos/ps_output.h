#pragma once

#include <QByteArray>
#include <QTimeZone>
#include <optional>

#include "platform/command_runner.h"

namespace zt::host::macos {

// Readings of `/bin/ps -p <pid> -o rss=`, `-o %cpu=` and `-o lstart=`. Each takes the raw
// output; output that is not UTF-8, empty after trimming, or not a number or date gives
// none (the caller shows 0).
std::optional<qint64> parsePsResidentBytes(const QByteArray& output);  // KiB × 1024
std::optional<double> parsePsCpuPercent(const QByteArray& output);
// Seconds since 1970 of a start time such as "Tue Mar  5 09:07:02 2024" in `zone`.
std::optional<double> parsePsStartTime(const QByteArray& output, const QTimeZone& zone);

// The three measurements of one process, each one run of /bin/ps (`-p <pid> -o <column>`,
// standard error discarded, exit status not consulted); 0 when a reading fails.
qint64 processMemory(CommandRunner& runner, qint64 pid);
double processCpu(CommandRunner& runner, qint64 pid);
double processStartTime(CommandRunner& runner, qint64 pid, const QTimeZone& zone);

}  // namespace zt::host::macos
