#include "app_update/saved_file.h"

#include <QStringList>

namespace zt::kit {
namespace {

QStringList pathParts(const QString& path) {
  QString unified = path;
  unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return unified.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString extensionOf(const QString& path) {
  QString name = path;
  const qsizetype slash =
      std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
  name = name.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? name.mid(dot).toLower() : QString();
}

}  // namespace

SavedFileFormat savedFileFormatOf(const QString& path) {
  const QString extension = extensionOf(path);
  if (extension == QLatin1String(".msix") || extension == QLatin1String(".msixbundle")) {
    return SavedFileFormat::msix;
  }
  static const std::pair<const char*, SavedFileFormat> kFormats[] = {
      {".exe", SavedFileFormat::exe}, {".msi", SavedFileFormat::msi},
      {".zip", SavedFileFormat::zip}, {".pkg", SavedFileFormat::pkg},
      {".dmg", SavedFileFormat::dmg}, {".deb", SavedFileFormat::deb},
      {".rpm", SavedFileFormat::rpm}, {".appimage", SavedFileFormat::appImage}};
  for (const auto& [suffix, format] : kFormats) {
    if (extension == QLatin1String(suffix)) return format;
  }
  return SavedFileFormat::other;
}

QString shellQuote(const QString& text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

std::optional<QString> installCommandFor(const QString& path, const InstallContext& context) {
  const QString quoted = shellQuote(path);
  const auto has = [&](const char* tool) { return context.fileExists(QLatin1String(tool)); };
  switch (savedFileFormatOf(path)) {
    case SavedFileFormat::deb:
      return (has("/usr/bin/apt") ? QStringLiteral("sudo apt install ")
                                  : QStringLiteral("sudo dpkg -i ")) +
             quoted;
    case SavedFileFormat::rpm:
      if (has("/usr/bin/dnf")) return QStringLiteral("sudo dnf install ") + quoted;
      if (has("/usr/bin/zypper")) return QStringLiteral("sudo zypper install ") + quoted;
      return QStringLiteral("sudo rpm -U ") + quoted;
    case SavedFileFormat::appImage:
      return QStringLiteral("chmod +x ") + quoted;
    default:
      return std::nullopt;
  }
}

QString updateFolderName(const QString& path) {
  const QStringList parts = pathParts(path);
  if (parts.size() < 2) return path;
  return parts[parts.size() - 2];
}

}  // namespace zt::kit
