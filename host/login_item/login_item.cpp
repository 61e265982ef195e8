#include "login_item/login_item.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QtDebug>

namespace zt::host {

namespace {

const QString kEnabled = QStringLiteral("enabled");
const QString kNotRegistered = QStringLiteral("notRegistered");

// Reads one key of the [Desktop Entry] group; plain line reading, as desktop files are
// not INI files (QSettings would mangle them).
QString desktopEntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  bool inEntry = false;
  QTextStream stream(&file);
  while (!stream.atEnd()) {
    const QString line = stream.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inEntry = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (inEntry && equals > 0 && line.left(equals).trimmed() == key)
      return line.mid(equals + 1).trimmed();
  }
  return QString();
}

}  // namespace

QString desktopExecValue(const QString& programPath) {
  QString quoted;
  for (const QChar c : programPath) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\')) {
      quoted.append(QLatin1Char('\\'));
    }
    if (c == QLatin1Char('%')) quoted.append(QLatin1Char('%'));
    quoted.append(c);
  }
  // The value itself is a desktop-entry string, in which a backslash is written twice.
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString configHome, QString executablePath)
    : configHome_(std::move(configHome)), executablePath_(std::move(executablePath)) {}

QString XdgAutostartLoginItem::defaultConfigHome() {
  const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome)) return configHome;
  return QDir::homePath() + QStringLiteral("/.config");
}

QString XdgAutostartLoginItem::entryPath() const {
  return configHome_ + QStringLiteral("/autostart/zelmor-tarvo.desktop");
}

QString XdgAutostartLoginItem::status() {
  if (executablePath_.isEmpty()) return QStringLiteral("notFound");
  const QString path = entryPath();
  if (!QFileInfo(path).isFile()) return kNotRegistered;
  if (desktopEntryValue(path, QStringLiteral("Hidden"))
              .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
      desktopEntryValue(path, QStringLiteral("X-GNOME-Autostart-enabled"))
              .compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
    return kNotRegistered;
  }
  return kEnabled;
}

QString XdgAutostartLoginItem::registerItem() {
  if (executablePath_.isEmpty()) return QStringLiteral("The application's executable is unknown");
  const QString path = entryPath();
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return QStringLiteral("Cannot create ") + QFileInfo(path).absolutePath();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return file.errorString();
  QTextStream out(&file);
  out << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Name=Zelmor Tarvo\n"
      << "Comment=System optimization, security & maintenance\n"
      << "Exec=" << desktopExecValue(executablePath_) << "\n"
      << "Terminal=false\n"
      << "X-GNOME-Autostart-enabled=true\n";
  out.flush();
  if (!file.commit()) return file.errorString();
  return QString();
}

QString XdgAutostartLoginItem::unregisterItem() {
  QFile file(entryPath());
  if (!file.exists() || file.remove()) return QString();
  return file.errorString();
}

void LoginItemHandler::route(const zmkit::MethodCall& call, const zmkit::MethodResult& result) {
  const QString& method = call.method;
  QString error;
  if (method == QLatin1String("register")) {
    if (item_->status() != kEnabled) error = item_->registerItem();
  } else if (method == QLatin1String("unregister")) {
    if (item_->status() != kNotRegistered) error = item_->unregisterItem();
  } else if (method != QLatin1String("status")) {
    result.notImplemented();
    return;
  }
  if (!error.isEmpty())
    qWarning().noquote() << QStringLiteral("Zelmor Tarvo login item %1: %2").arg(method, error);
  result.success(item_->status());
}

}  // namespace zt::host
