#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QJSValue>
#include <QObject>

namespace zt::app {

class TarvoThemeObject;

// Formatting and readings for QML: `TarvoFormat.formatBytes(n)` and friends.
class TarvoFormat : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static QString formatBytes(double bytes);
  Q_INVOKABLE static QString formatSpeed(double bytesPerSecond);
  Q_INVOKABLE static QString formatAge(const QDateTime& time);
  Q_INVOKABLE static QString formatTimeAgo(const QDateTime& time);
  Q_INVOKABLE static QString formatEpochDate(double seconds,
                                             const QString& fallback = QStringLiteral("-"));
  Q_INVOKABLE static QString fileName(const QString& path);
  // Status colour of a drive-health text (transparent when the caller keeps its colour).
  Q_INVOKABLE static QColor driveHealthColor(zt::app::TarvoThemeObject* theme, const QString& text);
  Q_INVOKABLE static QString driveHealthTone(const QString& text);
  Q_INVOKABLE static QString batteryConditionFor(double percent);
  // "normal", "warning" or "critical".
  Q_INVOKABLE static QString batteryHealthStatus(double percent);
  Q_INVOKABLE static QString batteryTemperatureStatus(double celsius);
  Q_INVOKABLE static QColor batteryStatusColor(zt::app::TarvoThemeObject* theme,
                                               const QString& status);
  Q_INVOKABLE static QString batteryStatusTone(const QString& status);
  // "12.5 MB" split at its last blank into {number, unit}.
  Q_INVOKABLE static QVariantMap sizeSplit(double bytes);
  // A folder on lines of at most `columns` monospaced characters, each ending after a "/".
  Q_INVOKABLE static QString onLinesAfterSlashes(const QString& text, int columns);
};

// Reveal and open for QML.
class PlatformUtils : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static void revealInFileManager(const QString& path);
  Q_INVOKABLE static void openFile(const QString& path);
  // Empty when no home folder is known.
  Q_INVOKABLE static QString homeDirectory();
};

// The choosers for QML; the callback receives the path ("" when cancelled) or the list.
class FilePickerUtils : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE void pickFile(const QString& prompt, const QJSValue& callback);
  Q_INVOKABLE void pickFolder(const QString& prompt, const QJSValue& callback);
  Q_INVOKABLE void pickFiles(const QString& prompt, const QJSValue& callback);
};

}  // namespace zt::app
