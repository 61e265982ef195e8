#include "core/deep_link/url_scheme_registrar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/deep_link/single_instance.h"
#include "core/log/log.h"

namespace zt::app::deep_link {
namespace {

const QString kDefaultsGroup = QStringLiteral("[Default Applications]");
const QString kTag = QStringLiteral("DeepLink");

bool isGroupHeader(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

bool writeIfChanged(const QString& path, const QString& text) {
  QFile current(path);
  if (current.open(QIODevice::ReadOnly) && QString::fromUtf8(current.readAll()) == text)
    return true;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  return file.commit();
}

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

UrlSchemeRegistrar::UrlSchemeRegistrar(TarvoPlatform platform, QProcessEnvironment environment,
                                       QString program)
    : platform_(platform), environment_(std::move(environment)), program_(std::move(program)) {}

QString UrlSchemeRegistrar::xdgFolder(const char* variable,
                                      const QString& fallbackBelowHome) const {
  const QString set = environment_.value(QString::fromLatin1(variable));
  if (!set.isEmpty() && QDir::isAbsolutePath(set)) return set;
  const QString home = environment_.value(QStringLiteral("HOME"));
  if (home.isEmpty()) return {};
  return QDir(home).filePath(fallbackBelowHome);
}

QString UrlSchemeRegistrar::applicationsFolder() const {
  const QString data = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("applications"));
}

QString UrlSchemeRegistrar::mimeAppsFile() const {
  const QString config = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
  return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("mimeapps.list"));
}

bool UrlSchemeRegistrar::registerScheme() const {
  if (platform_ != TarvoPlatform::linux) return true;
  const QString applications = applicationsFolder();
  const QString mimeApps = mimeAppsFile();
  if (applications.isEmpty() || mimeApps.isEmpty() || program_.isEmpty()) return false;
  if (!installSchemeHandler(applications, program_)) {
    Log::warning(QStringLiteral("Could not write the link handler entry in ") + applications, kTag);
    return false;
  }
  if (!writeIfChanged(mimeApps,
                      withDefaultHandler(readText(mimeApps), kMimeType, kSchemeHandlerFile))) {
    Log::warning(QStringLiteral("Could not register the link handler in ") + mimeApps, kTag);
    return false;
  }
  return true;
}

QString withDefaultHandler(const QString& mimeApps, const QString& mimeType,
                           const QString& desktopId) {
  QStringList lines = mimeApps.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QString entry = mimeType + QLatin1Char('=') + desktopId;
  qsizetype group = 0;
  while (group < lines.size() && lines[group].trimmed() != kDefaultsGroup) ++group;
  if (group == lines.size()) group = -1;
  if (group < 0) {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
    lines << kDefaultsGroup << entry;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }
  qsizetype end = group + 1;
  while (end < lines.size() && !isGroupHeader(lines[end])) {
    if (lines[end].section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
      lines[end] = entry;
      return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    ++end;
  }
  // After the group's last key, before any blank lines that separate it from the next.
  while (end > group + 1 && lines[end - 1].trimmed().isEmpty()) --end;
  lines.insert(end, entry);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace zt::app::deep_link
