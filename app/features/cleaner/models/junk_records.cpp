#include "features/cleaner/models/junk_records.h"

#include "features/cleaner/models/junk_description.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

namespace {

std::optional<QString> presentCode(const QString& code) {
  if (code.isEmpty()) return std::nullopt;
  return code;
}

}  // namespace

// A name in a label may hold a line break or a tab: it is shown escaped, on the label's one line.
QString JunkFile::descriptionText(const AppLocalizations& l10n) const {
  return oneLine(junkDescriptionText(l10n, descriptionArgs, descriptionCode, description));
}

QString JunkNote::descriptionText(const AppLocalizations& l10n) const {
  return oneLine(junkDescriptionText(l10n, args, code, text));
}

JunkFile junkFileFromEntry(const JunkFileEntry& entry) {
  JunkFile file;
  file.path = entry.path();
  file.size = saturatedToSigned(entry.size());
  file.modified = QDateTime::fromMSecsSinceEpoch(saturatedToSigned(entry.modified()) * 1000);
  file.description = entry.description();
  file.descriptionCode = presentCode(entry.descriptionCode());
  file.descriptionArgs = entry.descriptionArgs();
  file.risk = riskFromByte(entry.risk());
  file.group = entry.group();
  file.paths = entry.paths();
  file.toolCommand = entry.toolCommand();
  return file;
}

JunkNote junkNoteFromEntry(const JunkNoteEntry& entry) {
  return JunkNote{entry.text(), presentCode(entry.code()), entry.args(),
                  saturatedToSigned(entry.bytes())};
}

JunkFileEntry junkFileToEntry(const JunkFile& file) {
  const quint8 risk = file.risk == DeletionRisk::safe       ? 0
                      : file.risk == DeletionRisk::moderate ? 1
                                                            : 2;
  const qint64 seconds = file.modified.isValid() ? file.modified.toSecsSinceEpoch() : 0;
  return JunkFileEntry(file.path, static_cast<quint64>(std::max<qint64>(file.size, 0)),
                       static_cast<quint64>(std::max<qint64>(seconds, 0)), file.description,
                       file.descriptionCode.value_or(QString()), file.descriptionArgs, risk,
                       file.group, file.paths, file.toolCommand);
}

}  // namespace zt::app::cleaner
