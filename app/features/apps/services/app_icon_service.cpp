#include "features/apps/services/app_icon_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace zt::app::apps {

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
// target's place, so a reader never sees half a file.
QFuture<std::optional<QString>> AppIconService::convert(QString icon, QString target) {
  const QString partial =
      target + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".part");
  QFuture<std::optional<QString>> run = runner_->run(
      QStringLiteral("sips"),
      {QStringLiteral("-s"), QStringLiteral("format"), QStringLiteral("png"), QStringLiteral("-Z"),
       QStringLiteral("128"), icon, QStringLiteral("--out"), partial});
  return run.then(
      [partial, target](const std::optional<QString>& output) -> std::optional<QString> {
        if (!output || !QFileInfo::exists(partial)) {
          QFile::remove(partial);
          return std::nullopt;
        }
        if (QFileInfo::exists(target) || QFile::rename(partial, target)) {
          QFile::remove(partial);
          return target;
        }
        QFile::remove(partial);
        return std::nullopt;
      });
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
