#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace zt::kit {

// The desktop's ways of showing things: the default application for a file or an address,
// and the file manager with an item selected. Paths travel as file URLs, never through a
// shell or as program arguments.
class DesktopOpener {
 public:
  virtual ~DesktopOpener() = default;
  virtual bool openUrl(const QUrl& url) = 0;
  virtual bool revealInFileManager(const QString& absolutePath) = 0;

  // The process-wide opener (the Linux desktop one unless replaced, e.g. by tests).
  static DesktopOpener& current();
  static void install(std::unique_ptr<DesktopOpener> opener);
};

// Freedesktop file manager over D-Bus (org.freedesktop.FileManager1.ShowItems), falling back
// to opening the enclosing folder; everything else through xdg-open, started in a session of
// its own with a deadline for the launcher alone.
class LinuxDesktopOpener : public DesktopOpener {
 public:
  bool openUrl(const QUrl& url) override;
  bool revealInFileManager(const QString& absolutePath) override;
};

// `ZmDesktop.openAddress(text)` for QML: opens a web address in the default browser when the
// text parses as an http(s) address; anything else does nothing.
class ZmDesktop : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static bool openAddress(const QString& text);
};

}  // namespace zt::kit
