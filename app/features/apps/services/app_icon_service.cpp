#include "features/apps/services/app_icon_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <QUuid>

#include "features/apps/models/desktop_entry_fields.h"

namespace zt::app::apps {

namespace {

constexpr int kIconPixels = 128;

QString partialBeside(const QString& target) {
  return target + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) +
         QStringLiteral(".part");
}

// The written partial file takes the target's place, so a reader never sees half a file.
std::optional<QString> placeAt(const QString& partial, const QString& target) {
  const bool placed =
      QFileInfo::exists(partial) && (QFileInfo::exists(target) || QFile::rename(partial, target));
  QFile::remove(partial);
  if (!placed) return std::nullopt;
  return target;
}

// An icon name that is no theme name: a file in a "pixmaps" folder of the data folders,
// named with or without its extension.
QIcon unthemedIcon(const QString& name) {
  static const QStringList extensions{QString(), QStringLiteral(".png"), QStringLiteral(".svg"),
                                      QStringLiteral(".xpm")};
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    for (const QString& extension : extensions) {
      const QString file = folder + QStringLiteral("/pixmaps/") + name + extension;
      if (QFileInfo(file).isFile()) return QIcon(file);
    }
  }
  return {};
}

QIcon entryIcon(const QString& value) {
  if (value.isEmpty()) return {};
  if (QFileInfo(value).isAbsolute()) return QFileInfo(value).isFile() ? QIcon(value) : QIcon();
  if (value.contains(u'/')) return {};
  const QIcon themed = QIcon::fromTheme(value);
  return themed.isNull() ? unthemedIcon(value) : themed;
}

}  // namespace

AppIconService::AppIconService(std::shared_ptr<ProgramRunner> runner, QString iconFolder)
    : runner_(std::move(runner)), folder_(std::move(iconFolder)) {}

QString AppIconService::defaultIconFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
         QStringLiteral("/zelmor_tarvo/app_icons");
}

QString AppIconService::targetFor(const QString& bundlePath) const {
  const QByteArray digest =
      QCryptographicHash::hash(bundlePath.toUtf8(), QCryptographicHash::Sha256).toHex();
  return folder_ + u'/' + QString::fromLatin1(digest) + QStringLiteral(".png");
}

QFuture<std::optional<QString>> AppIconService::getIconPath(const QString& bundlePath) {
  const auto cached = cache_.constFind(bundlePath);
  if (cached != cache_.cend()) return readyFuture(*cached);
  return lookUp(bundlePath).future();
}

bool AppIconService::prepareFolder() const {
  if (!QDir().mkpath(folder_)) return false;
  return QFile::setPermissions(
      folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

LoopTask<std::optional<QString>> AppIconService::lookUp(QString bundlePath) {
  if (!prepareFolder()) co_return remember(bundlePath, std::nullopt);
  const QString target = targetFor(bundlePath);
  if (QFileInfo::exists(target)) co_return remember(bundlePath, target);
  if (bundlePath.endsWith(QStringLiteral(".desktop"))) {
    co_return remember(bundlePath, renderEntryIcon(bundlePath, target));
  }
  const QString info = bundlePath + QStringLiteral("/Contents/Info.plist");
  if (!QFileInfo::exists(info)) co_return remember(bundlePath, std::nullopt);

  QFuture<std::optional<QString>> read =
      runner_->run(QStringLiteral("defaults"),
                   {QStringLiteral("read"), info, QStringLiteral("CFBundleIconFile")});
  const std::optional<QString> iconFile = co_await awaitFuture(read);
  if (!iconFile) co_return remember(bundlePath, std::nullopt);
  QString iconName = iconFile->trimmed();
  if (!iconName.endsWith(QStringLiteral(".icns"))) iconName += QStringLiteral(".icns");
  const QString icon = bundlePath + QStringLiteral("/Contents/Resources/") + iconName;
  if (!QFileInfo::exists(icon)) co_return remember(bundlePath, std::nullopt);

  QFuture<std::optional<QString>> converted = convert(icon, target);
  co_return remember(bundlePath, co_await awaitFuture(converted));
}

// The converter writes beside the target under a name of its own, which then takes the
// target's place.
QFuture<std::optional<QString>> AppIconService::convert(QString icon, QString target) {
  const QString partial = partialBeside(target);
  QFuture<std::optional<QString>> run = runner_->run(
      QStringLiteral("sips"),
      {QStringLiteral("-s"), QStringLiteral("format"), QStringLiteral("png"), QStringLiteral("-Z"),
       QStringLiteral("128"), icon, QStringLiteral("--out"), partial});
  return run.then(
      [partial, target](const std::optional<QString>& output) -> std::optional<QString> {
        if (output) return placeAt(partial, target);
        QFile::remove(partial);
        return std::nullopt;
      });
}

std::optional<QString> AppIconService::renderEntryIcon(const QString& entryPath,
                                                       const QString& target) const {
  const QIcon icon = entryIcon(readDesktopEntryFields(entryPath).icon);
  if (icon.isNull()) return std::nullopt;
  const QPixmap pixmap = icon.pixmap(QSize(kIconPixels, kIconPixels));
  const QString partial = partialBeside(target);
  if (pixmap.isNull() || !pixmap.save(partial, "PNG")) {
    QFile::remove(partial);
    return std::nullopt;
  }
  return placeAt(partial, target);
}

std::optional<QString> AppIconService::remember(const QString& bundlePath,
                                                std::optional<QString> icon) {
  if (!cache_.contains(bundlePath)) {
    if (insertionOrder_.size() >= kCacheLimit) cache_.remove(insertionOrder_.takeFirst());
    insertionOrder_.append(bundlePath);
  }
  cache_.insert(bundlePath, icon);
  return icon;
}

}  // namespace zt::app::apps
