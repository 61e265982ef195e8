#include "shared/utils/utils_qml.h"

#include <QJSEngine>
#include <QPointer>

#include "core/theme/tarvo_theme.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/formatters.h"
#include "shared/utils/platform_utils.h"
#include "shared/utils/readings.h"
#include "shared/utils/text_pieces.h"

namespace zt::app {

namespace {

QString statusName(BatteryReadingStatus s) {
  switch (s) {
    case BatteryReadingStatus::Normal:
      return QStringLiteral("normal");
    case BatteryReadingStatus::Warning:
      return QStringLiteral("warning");
    case BatteryReadingStatus::Critical:
      return QStringLiteral("critical");
  }
  return QStringLiteral("critical");
}

BatteryReadingStatus statusFromName(const QString& name) {
  if (name == QLatin1String("normal")) return BatteryReadingStatus::Normal;
  if (name == QLatin1String("warning")) return BatteryReadingStatus::Warning;
  return BatteryReadingStatus::Critical;
}

void answer(QJSValue callback, const QJSValueList& args) {
  if (callback.isCallable()) callback.call(args);
}

}  // namespace

QString TarvoFormat::formatBytes(double bytes) {
  return app::formatBytes(static_cast<qint64>(bytes));
}
QString TarvoFormat::formatSpeed(double bps) { return app::formatSpeed(static_cast<qint64>(bps)); }
QString TarvoFormat::formatAge(const QDateTime& time) { return app::formatAge(time); }
QString TarvoFormat::formatTimeAgo(const QDateTime& time) { return app::formatTimeAgo(time); }
QString TarvoFormat::formatEpochDate(double seconds, const QString& fallback) {
  return app::formatEpochDate(static_cast<qint64>(seconds), fallback);
}
QString TarvoFormat::fileName(const QString& path) { return app::fileName(path); }

QColor TarvoFormat::driveHealthColor(TarvoThemeObject* theme, const QString& text) {
  if (!theme) return QColor(Qt::transparent);
  return app::driveHealthColor(*theme, text).value_or(QColor(Qt::transparent));
}
QString TarvoFormat::driveHealthTone(const QString& text) {
  return badgeToneName(app::driveHealthTone(text));
}
QString TarvoFormat::batteryConditionFor(double percent) {
  return app::batteryConditionFor(percent);
}
QString TarvoFormat::batteryHealthStatus(double percent) {
  return statusName(app::batteryHealthStatus(percent));
}
QString TarvoFormat::batteryTemperatureStatus(double celsius) {
  return statusName(app::batteryTemperatureStatus(celsius));
}
QColor TarvoFormat::batteryStatusColor(TarvoThemeObject* theme, const QString& status) {
  if (!theme) return QColor(Qt::transparent);
  return app::batteryStatusColor(*theme, statusFromName(status)).value_or(QColor(Qt::transparent));
}
QString TarvoFormat::batteryStatusTone(const QString& status) {
  return badgeToneName(app::batteryStatusTone(statusFromName(status)));
}

QVariantMap TarvoFormat::sizeSplit(double bytes) {
  const ByteParts parts = app::splitBytes(static_cast<qint64>(bytes));
  return {{QStringLiteral("number"), parts.number}, {QStringLiteral("unit"), parts.unit}};
}

QString TarvoFormat::onLinesAfterSlashes(const QString& text, int columns) {
  return app::onLinesAfterSlashes(text, columns);
}

void PlatformUtils::revealInFileManager(const QString& path) {
  platform_utils::revealInFileManager(path);
}
void PlatformUtils::openFile(const QString& path) { platform_utils::openFile(path); }
QString PlatformUtils::homeDirectory() {
  return platform_utils::homeDirectory().value_or(QString());
}

void FilePickerUtils::pickFile(const QString& prompt, const QJSValue& callback) {
  FileChooser::current().pickFile(prompt, [callback](std::optional<QString> path) {
    answer(callback, {QJSValue(path.value_or(QString()))});
  });
}

void FilePickerUtils::pickFolder(const QString& prompt, const QJSValue& callback) {
  FileChooser::current().pickFolder(prompt, [callback](std::optional<QString> path) {
    answer(callback, {QJSValue(path.value_or(QString()))});
  });
}

void FilePickerUtils::pickFiles(const QString& prompt, const QJSValue& callback) {
  QPointer<FilePickerUtils> self(this);
  FileChooser::current().pickFiles(prompt, [self, callback](QStringList paths) {
    QJSEngine* engine = self ? qjsEngine(self.data()) : nullptr;
    if (!engine) return;
    answer(callback, {engine->toScriptValue(paths)});
  });
}

}  // namespace zt::app
