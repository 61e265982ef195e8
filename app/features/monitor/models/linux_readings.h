#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "features/monitor/models/extra_readings.h"

namespace zt::app::monitor {

// Linux's counterparts of the macOS figures, from the kernel's own texts.

// /proc/meminfo: apps are the processes' anonymous pages, cached the file-backed pages,
// wired what the kernel cannot page out (unevictable and locked pages, kernel stacks, page
// tables, unreclaimable slab), compressed the zswap pool. None without the anonymous or
// file-backed lines.
std::optional<MemoryBreakdown> parseMeminfo(const QString& text);

// /proc/diskstats: the sectors written (512 bytes each) summed over the named devices;
// none when no named device is listed.
std::optional<qint64> parseDiskstatsWritten(const QString& text, const QSet<QString>& devices);

// A kernel CPU list ("0-3,8,10-11") as the CPU numbers; empty when malformed.
QList<int> parseCpuList(const QString& text);

}  // namespace zt::app::monitor
