// libFuzzer entry for the deletion log's lines: paths, failure lines, package names and
// commands come from the file system and from tools. However they read, each goes into the
// log as one line: none can break a line or forge an entry.

#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "core/deletion_log/deletion_log.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

namespace {

void checkLine(const QString& line, const QString&) {
  for (const QChar c : line) {
    if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029' || c == u'\v' || c == u'\f' ||
        c == u'\u0085') {
      zt::fuzz::fail("a logged line holds a line break");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zt::app::DeletionLog;
  static const bool sinks = (DeletionLog::setSinks(checkLine, checkLine), true);
  static_cast<void>(sinks);
  zt::fuzz::FuzzInput input(data, size);
  const bool toTrash = input.take_choice(2) == 0;
  const auto parts = input.parts(5);
  QStringList texts;
  for (const auto part : parts) texts.append(zt::fuzz::utf8(part));
  while (texts.size() < 5) texts.append(QString());
  const QStringList paths = texts[1].split(u'\t');
  const QStringList failures = texts[2].split(u'\t');
  DeletionLog::record(texts[0], failures, paths, QStringLiteral("Cleaner"), toTrash, texts[3]);
  DeletionLog::recordUninstall(texts[0], failures, paths, toTrash, texts[3], texts[4]);
  DeletionLog::recordCommand(texts[0], texts[4], texts[3], 1, texts[2], 10, paths);
  DeletionLog::recordCommand(texts[0], texts[4], texts[3], std::nullopt, std::nullopt, 0, paths);
  DeletionLog::recordFailedClean(texts[0], texts[3], toTrash, 2, 3, texts[2]);
  return 0;
}
