#pragma once

// The host's disk source over recorded lsblk answers, for tests that go through the disk
// utility's channel without asking this machine's disks.

#include <QFile>

#include "disks/lsblk_disks.h"
#include "platform/command_runner.h"

namespace zt::app::files::testing {

// Answers every lsblk listing with one recorded answer.
struct RecordedLsblk : host::CommandRunner {
  QByteArray answer;
  host::CommandOutput run(const QString&, const QStringList&, const std::optional<QByteArray>&,
                          std::chrono::milliseconds) override {
    host::CommandOutput output;
    output.started = true;
    output.exitCode = 0;
    output.standardOutput = answer;
    return output;
  }
};

// A recorded listing of the host's tests (host/tests/fixtures).
inline QByteArray hostFixture(const QString& name) {
  QFile file(QStringLiteral(ZT_SOURCE_DIR "/host/tests/fixtures/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::optional<host::VolumeUsage> halfUsed(const QString&) {
  return host::VolumeUsage{1000, 500, 500};
}

// The disk source over `lsblk`, with every mounted volume half used and no mount table.
inline std::shared_ptr<host::LinuxDiskSource> recordedSource(RecordedLsblk& lsblk) {
  return std::make_shared<host::LinuxDiskSource>(lsblk, QStringLiteral("/usr/bin/lsblk"), QString(),
                                                 halfUsed, [] { return QByteArray(); });
}

}  // namespace zt::app::files::testing
