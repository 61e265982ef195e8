#include "core/deep_link/url_scheme_registrar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/log/log.h"
#include "desktop_entry/desktop_entry.h"
#include "services/xdg_autostart_entry.h"

namespace zt::app::deep_link {
namespace {

const QString kDefaultsGroup = QStringLiteral("[Default Applications]");
const QString kTag = QStringLiteral("DeepLink");

bool isGroupHeader(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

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

bool declaresScheme(const QString& path) {
  const auto entry = helpers::read_desktop_entry(QFile::encodeName(path).toStdString());
  if (!entry || entry->flag("Hidden")) return false;
  const auto types = entry->value("MimeType");
  return types && QString::fromStdString(*types)
                      .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                      .contains(UrlSchemeRegistrar::kMimeType);
}

}  // namespace

QString schemeHandlerDesktopEntry(const QString& program, const QString& icon) {
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Zelmor Tarvo\nExec=") +
                  zmkit::XdgAutostartEntry::quotedProgram(program) + QStringLiteral(" %u\n");
  if (!icon.isEmpty()) entry += QStringLiteral("Icon=") + icon + QLatin1Char('\n');
  return entry +
         QStringLiteral("Terminal=false\nNoDisplay=true\nMimeType=x-scheme-handler/zelmortarvo;\n");
}

UrlSchemeRegistrar::UrlSchemeRegistrar(TarvoPlatform platform, QProcessEnvironment environment,
                                       QString program, QString desktopId)
    : platform_(platform),
      environment_(std::move(environment)),
      program_(std::move(program)),
      desktopId_(std::move(desktopId)) {}

QString UrlSchemeRegistrar::xdgFolder(const char* variable,
                                      const QString& fallbackBelowHome) const {
  const QString set = environment_.value(QString::fromLatin1(variable));
  if (!set.isEmpty() && QDir::isAbsolutePath(set)) return set;
  const QString home = environment_.value(QStringLiteral("HOME"));
  if (home.isEmpty()) return {};
  return QDir(home).filePath(fallbackBelowHome);
}

QStringList UrlSchemeRegistrar::xdgFolders(const char* variable, const QString& fallback) const {
  QString set = environment_.value(QString::fromLatin1(variable));
  if (set.isEmpty()) set = fallback;
  QStringList folders;
  for (const QString& folder : set.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(folder)) folders << folder;
  }
  return folders;
}

QString UrlSchemeRegistrar::applicationsFolder() const {
  const QString data = xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
  return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("applications"));
}

QString UrlSchemeRegistrar::mimeAppsFile() const {
  const QString config = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
  return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("mimeapps.list"));
}

QStringList UrlSchemeRegistrar::applicationsFolders() const {
  QStringList folders;
  if (const QString own = applicationsFolder(); !own.isEmpty()) folders << own;
  for (const QString& data :
       xdgFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
    folders << QDir(data).filePath(QStringLiteral("applications"));
  return folders;
}

QStringList UrlSchemeRegistrar::mimeAppsFiles() const {
  QStringList names;
  for (const QString& desktop : environment_.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                    .split(QLatin1Char(':'), Qt::SkipEmptyParts))
    names << desktop.toLower() + QStringLiteral("-mimeapps.list");
  names << QStringLiteral("mimeapps.list");

  QStringList folders;
  if (const QString config = xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
      !config.isEmpty())
    folders << config;
  folders << xdgFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
  folders << applicationsFolders();

  QStringList files;
  for (const QString& folder : folders) {
    for (const QString& name : names) files << QDir(folder).filePath(name);
  }
  return files;
}

bool UrlSchemeRegistrar::entryExists(const QString& desktopId) const {
  // An id with dashes may stand for an entry in a sub-folder ("vendor-app" for vendor/app).
  QString inFolders = desktopId;
  inFolders.replace(QLatin1Char('-'), QLatin1Char('/'));
  for (const QString& folder : applicationsFolders()) {
    const QDir applications(folder);
    if (QFileInfo(applications.filePath(desktopId)).isFile() ||
        QFileInfo(applications.filePath(inFolders)).isFile())
      return true;
  }
  return false;
}

std::optional<QString> UrlSchemeRegistrar::defaultHandler() const {
  for (const QString& file : mimeAppsFiles()) {
    if (!QFileInfo(file).isFile()) continue;
    for (const QString& id : defaultHandlersIn(readText(file), kMimeType)) {
      if (entryExists(id)) return id;
    }
  }
  return std::nullopt;
}

bool UrlSchemeRegistrar::ownEntryHandles() const {
  if (desktopId_.isEmpty()) return false;
  for (const QString& folder : applicationsFolders()) {
    if (declaresScheme(QDir(folder).filePath(desktopId_ + QStringLiteral(".desktop")))) return true;
  }
  return false;
}

bool UrlSchemeRegistrar::anotherEntryHandles() const {
  const QString hidden = QDir(applicationsFolder()).filePath(kSchemeHandlerFile);
  for (const QString& folder : applicationsFolders()) {
    QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
      const QString path = entries.next();
      if (path != hidden && declaresScheme(path)) return true;
    }
  }
  return false;
}

bool UrlSchemeRegistrar::registerScheme() const {
  if (platform_ != TarvoPlatform::linux) return true;
  const QString applications = applicationsFolder();
  const QString mimeApps = mimeAppsFile();
  if (applications.isEmpty() || mimeApps.isEmpty() || program_.isEmpty()) return false;

  const std::optional<QString> chosen = defaultHandler();
  // Another program the user chose, or an installed copy's entry, handles the links.
  if (chosen && *chosen != kSchemeHandlerFile) return true;
  const QString entryPath = QDir(applications).filePath(kSchemeHandlerFile);
  // The usual answer of an installed copy, found without reading every entry.
  if (ownEntryHandles()) return true;
  const QString entry = schemeHandlerDesktopEntry(program_, desktopId_);
  if (chosen && readText(entryPath) == entry) return true;
  if (anotherEntryHandles()) return true;

  if (!writeIfChanged(entryPath, entry)) {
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

QStringList defaultHandlersIn(const QString& mimeApps, const QString& mimeType) {
  bool inDefaults = false;
  for (const QString& line : mimeApps.split(QLatin1Char('\n'))) {
    if (isGroupHeader(line)) {
      inDefaults = line.trimmed() == kDefaultsGroup;
    } else if (inDefaults && line.section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
      return line.section(QLatin1Char('='), 1)
          .trimmed()
          .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
  }
  return {};
}

}  // namespace zt::app::deep_link
