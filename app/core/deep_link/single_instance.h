#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QUrl>

namespace zt::app::deep_link {

// On Linux the browser starts a second copy of the application for a zelmortarvo: link.
// The first copy listens on a local socket only its user can reach; a second copy hands
// the link over and quits.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // The socket name of this user (the user id keeps users apart).
  static QString defaultName();

  explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);

  // Becomes the running instance; false when another one already listens.
  bool listen();
  // Hands `link` to the running instance; false when none took it.
  static bool handOver(const QString& name, const QUrl& link, int timeoutMs = 2000);

 signals:
  void linkReceived(const QUrl& link);

 private:
  void readFrom(class QLocalSocket* socket);

  QString name_;
  QLocalServer server_;
};

}  // namespace zt::app::deep_link
