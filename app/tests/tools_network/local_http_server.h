#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSemaphore>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>
#include <optional>

#include "test_certificates.h"

namespace zt::app::tools::testing {

// A small HTTP/1.1 server on 127.0.0.1 for the speed test: HEAD and GET on
// "/__down?bytes=N" (N zero bytes) and POST on "/__up" (the body is read and counted).
// With `dropUploads` it closes the connection instead of answering a POST.
class LocalHttpServer : public QObject {
 public:
  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  QUrl base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
  }

  bool dropUploads = false;
  qint64 uploaded = 0;
  QStringList requests;

 private:
  void serve(QTcpSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
      buffer->append(socket->readAll());
      const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
      if (headEnd < 0) return;
      const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
      const QList<QByteArray> request = lines.first().trimmed().split(' ');
      qint64 length = 0;
      for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
          length = line.mid(15).trimmed().toLongLong();
      }
      if (buffer->size() - headEnd - 4 < length) return;
      const QByteArray method = request.value(0);
      const QUrl url(QString::fromLatin1(request.value(1)));
      requests << QString::fromLatin1(method + ' ' + request.value(1));
      buffer->remove(0, headEnd + 4 + length);
      if (method == "POST") {
        if (dropUploads) {
          socket->abort();
          return;
        }
        uploaded += length;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        return;
      }
      const qint64 bytes = url.query().section(QLatin1Char('='), 1).toLongLong();
      socket->write(
          "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
          QByteArray::number(bytes) + "\r\n\r\n");
      if (method == "GET") socket->write(QByteArray(bytes, '\0'));
    });
  }

  QTcpServer server_;
};

// An HTTPS server on 127.0.0.1 that takes its time: it begins each TLS handshake only after
// `handshakeDelayMs`, and reads request bodies at a steady pace (`chunk` bytes every
// `paceMs`), timing each body from its first bytes to its last as they arrive here. It
// answers HEAD and GET on "/__down?bytes=N" and POST on "/__up" like LocalHttpServer.
class PacedHttpsReceiver : public QTcpServer {
 public:
  explicit PacedHttpsReceiver(const TestCertificates::Pair& pair) {
    configuration_ = QSslConfiguration::defaultConfiguration();
    configuration_.setLocalCertificate(pair.certificate);
    configuration_.setPrivateKey(pair.key);
    configuration_.setPeerVerifyMode(QSslSocket::VerifyNone);
    listen(QHostAddress::LocalHost, 0);
  }
  QUrl base() const { return QUrl(QStringLiteral("https://localhost:%1").arg(serverPort())); }

  int handshakeDelayMs = 0;
  qint64 chunk = 64 * 1024;
  int paceMs = 5;
  // The last body's bytes and its time here, first bytes to last, in milliseconds.
  qint64 bodyBytes = 0;
  std::optional<qint64> bodyMs;

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSslConfiguration(configuration_);
    socket->setReadBufferSize(chunk);
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(handshakeDelayMs, socket, [socket] { socket->startServerEncryption(); });
    auto state = std::make_shared<Request>();
    auto* pace = new QTimer(socket);
    QObject::connect(pace, &QTimer::timeout, socket,
                     [this, socket, state] { serve(socket, *state); });
    pace->start(paceMs);
  }

 private:
  struct Request {
    QByteArray head;
    qint64 length = -1;  // the body still to come; -1 while the head is read
    QByteArray method, target;
    QElapsedTimer body;
  };

  void serve(QSslSocket* socket, Request& request) {
    if (!socket->isEncrypted()) return;
    if (request.length < 0) {
      request.head += socket->read(chunk);
      const qsizetype end = request.head.indexOf("\r\n\r\n");
      if (end < 0) return;
      const QList<QByteArray> lines = request.head.left(end).split('\n');
      const QList<QByteArray> first = lines.first().trimmed().split(' ');
      request.method = first.value(0);
      request.target = first.value(1);
      request.length = 0;
      for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("content-length:"))
          request.length = line.mid(15).trimmed().toLongLong();
      }
      const qint64 early = request.head.size() - end - 4;
      request.head.clear();
      bodyBytes = 0;
      if (request.length > 0) {
        request.body.start();
        bodyBytes = early;
      }
    } else if (bodyBytes < request.length) {
      const qint64 read = socket->read(chunk).size();
      if (read > 0 && bodyBytes == 0) request.body.start();
      bodyBytes += read;
    }
    if (bodyBytes < request.length) return;
    if (request.length > 0) bodyMs = request.body.elapsed();
    answer(socket, request);
    request = Request{};
  }

  void answer(QSslSocket* socket, const Request& request) {
    if (request.method == "POST") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
      return;
    }
    const qint64 bytes =
        QUrl(QString::fromLatin1(request.target)).query().section(QLatin1Char('='), 1).toLongLong();
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bytes) + "\r\n\r\n");
    if (request.method == "GET") socket->write(QByteArray(bytes, '\0'));
  }

  QSslConfiguration configuration_;
};

// An HTTPS receiver of POST bodies on 127.0.0.1 that runs on a thread of its own, reading
// each body as fast as it arrives and answering 200 at its end: it works on while the test's
// own thread is held.
class ThreadedHttpsReceiver {
 public:
  explicit ThreadedHttpsReceiver(const TestCertificates::Pair& pair) {
    QSemaphore listening;
    thread_.reset(QThread::create([this, pair, &listening] {
      Server server(pair, bodyBytes_);
      port_ = server.serverPort();
      listening.release();
      QEventLoop loop;
      loop.exec();
    }));
    thread_->start();
    listening.acquire();
  }
  ~ThreadedHttpsReceiver() {
    thread_->quit();
    thread_->wait();
  }
  QUrl base() const { return QUrl(QStringLiteral("https://localhost:%1").arg(port_.load())); }
  // The length of the last body received whole.
  qint64 bodyBytes() const { return bodyBytes_.load(); }

 private:
  class Server : public QTcpServer {
   public:
    Server(const TestCertificates::Pair& pair, std::atomic<qint64>& bodyBytes)
        : bodyBytes_(bodyBytes) {
      configuration_ = QSslConfiguration::defaultConfiguration();
      configuration_.setLocalCertificate(pair.certificate);
      configuration_.setPrivateKey(pair.key);
      configuration_.setPeerVerifyMode(QSslSocket::VerifyNone);
      listen(QHostAddress::LocalHost, 0);
    }

   protected:
    void incomingConnection(qintptr descriptor) override {
      auto* socket = new QSslSocket(this);
      socket->setSocketDescriptor(descriptor);
      socket->setSslConfiguration(configuration_);
      QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
      auto head = std::make_shared<QByteArray>();
      auto remaining = std::make_shared<qint64>(-1);  // -1 while the head is read
      auto length = std::make_shared<qint64>(0);
      QObject::connect(socket, &QSslSocket::readyRead, socket, [=, this] {
        QByteArray bytes = socket->readAll();
        if (*remaining < 0) {
          head->append(bytes);
          const qsizetype end = head->indexOf("\r\n\r\n");
          if (end < 0) return;
          *length = 0;
          for (const QByteArray& line : head->left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
              *length = line.mid(15).trimmed().toLongLong();
          }
          *remaining = *length - (head->size() - end - 4);
          head->clear();
        } else {
          *remaining -= bytes.size();
        }
        if (*remaining > 0) return;
        bodyBytes_.store(*length);
        *remaining = -1;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
      });
      socket->startServerEncryption();
    }

   private:
    QSslConfiguration configuration_;
    std::atomic<qint64>& bodyBytes_;
  };

  std::unique_ptr<QThread> thread_;
  std::atomic<quint16> port_{0};
  std::atomic<qint64> bodyBytes_{0};
};

// An HTTP server on 127.0.0.1 with a thread of its own, which answers GET on
// "/__down?bytes=N" with N zero bytes however busy the test's thread is.
class ThreadedHttpSender {
 public:
  ThreadedHttpSender() {
    QSemaphore listening;
    thread_.reset(QThread::create([this, &listening] {
      QTcpServer server;
      server.listen(QHostAddress::LocalHost, 0);
      port_ = server.serverPort();
      QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) serve(socket);
      });
      listening.release();
      QEventLoop loop;
      loop.exec();
    }));
    thread_->start();
    listening.acquire();
  }
  ~ThreadedHttpSender() {
    thread_->quit();
    thread_->wait();
  }
  QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_.load())); }

 private:
  static void serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto head = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, head] {
      head->append(socket->readAll());
      if (!head->contains("\r\n\r\n")) return;
      const QUrl url(QString::fromLatin1(head->split(' ').value(1)));
      head->clear();
      const qint64 bytes = url.query().section(QLatin1Char('='), 1).toLongLong();
      socket->write(
          "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
          QByteArray::number(bytes) + "\r\n\r\n");
      socket->write(QByteArray(bytes, '\0'));
    });
  }

  std::unique_ptr<QThread> thread_;
  std::atomic<quint16> port_{0};
};

}  // namespace zt::app::tools::testing
