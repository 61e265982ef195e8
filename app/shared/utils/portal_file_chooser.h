#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "shared/utils/file_picker.h"

namespace zt::app {

// The desktop's own chooser, through the file-chooser portal of the session bus
// (org.freedesktop.portal.FileChooser): it shows in the desktop's look and language. It
// answers as every chooser does. Closing the portal's chooser, however it is closed, is a
// cancel; only a request the portal cannot take (no chooser behind it, an error reply) goes
// to `fallback` instead, so the user is never left without one.
class PortalFileChooser : public FileChooser {
 public:
  // `parentWindow` names the window the chooser belongs to ("x11:1a00003"), or "".
  PortalFileChooser(QDBusConnection bus, std::unique_ptr<FileChooser> fallback,
                    std::function<QString()> parentWindow);
  ~PortalFileChooser() override;

  // Whether a file-chooser portal runs on `bus` (asks it for its version).
  static bool available(const QDBusConnection& bus);
  // The parent-window handle of the application's window on X11, else "".
  static QString applicationWindowHandle();

  void pickFile(const QString& prompt, PathAnswer answer) override;
  void pickFolder(const QString& prompt, PathAnswer answer) override;
  void pickFolderIn(const QString& prompt, const QString& initialDirectory,
                    PathAnswer answer) override;
  void pickFiles(const QString& prompt, PathsAnswer answer) override;
  void pickSaveFile(const QString& prompt, const QString& defaultName, PathAnswer answer) override;
  void pickFileOfType(const QString& prompt, const QString& typeLabel, const QString& extension,
                      PathAnswer answer) override;

 private:
  void ask(const QString& method, const QString& prompt, QVariantMap options,
           std::function<void(QStringList)> chosen, std::function<void()> failed);

  QDBusConnection bus_;
  std::unique_ptr<FileChooser> fallback_;
  std::function<QString()> parentWindow_;
  std::shared_ptr<bool> alive_;
};

// Waits for the answer of one portal request (its Response signal).
class PortalResponse : public QObject {
  Q_OBJECT
 public:
  using Answer = std::function<void(uint code, const QVariantMap& results)>;
  void setAnswer(Answer answer) { answer_ = std::move(answer); }

 public slots:
  void response(uint code, const QVariantMap& results);

 private:
  Answer answer_;
};

namespace portal_chooser {
// The local paths of the portal's answer: file URIs only, others dropped.
QStringList localPaths(const QStringList& uris);
// A folder as the portal takes it: its bytes, ending in a NUL byte.
QByteArray folderBytes(const QString& folder);
}  // namespace portal_chooser

}  // namespace zt::app
