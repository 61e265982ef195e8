#include "features/settings/services/settings_files.h"

#include <QFile>
#include <QSaveFile>

#include "shared/utils/file_picker.h"

namespace zt::app::settings {

void DiskSettingsFiles::chooseExportTarget(const QString& prompt, const QString& defaultName,
                                           PathAnswer answer) {
  FileChooser::current().pickSaveFile(prompt, defaultName, std::move(answer));
}

void DiskSettingsFiles::chooseImportFile(const QString& prompt, const QString& typeLabel,
                                         PathAnswer answer) {
  FileChooser::current().pickFileOfType(prompt, typeLabel, QStringLiteral("json"),
                                        std::move(answer));
}

QString DiskSettingsFiles::write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size() || !file.commit()) return file.errorString();
  return QString();
}

std::variant<QByteArray, ImportError> DiskSettingsFiles::read(const QString& path, qint64 limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ImportError{ImportProblem::unreadable};
  if (file.size() > limit) return ImportError{ImportProblem::tooLarge};
  const QByteArray bytes = file.read(limit + 1);  // a file that grew meanwhile is caught too
  if (bytes.size() > limit) return ImportError{ImportProblem::tooLarge};
  if (file.error() != QFileDevice::NoError) return ImportError{ImportProblem::unreadable};
  return bytes;
}

}  // namespace zt::app::settings
