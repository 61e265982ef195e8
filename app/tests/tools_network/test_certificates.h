#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zt::app::tools::testing {

// Certificates made at test time with the openssl tool: a private authority with a server
// certificate for localhost, a self-signed one, one that expired in 2024, and one without
// a common name.
class TestCertificates {
 public:
  struct Pair {
    QSslCertificate certificate;
    QSslKey key;
  };

  static bool available() {
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
  }

  TestCertificates() {
    writeFile("ext.cnf", "subjectAltName=DNS:localhost\n");
    writeFile("ca.cnf",
              "[ca]\ndefault_ca=test_ca\n[test_ca]\ndir=" + folder_.path().toUtf8() +
                  "\ndatabase=$dir/index.txt\nnew_certs_dir=$dir\nserial=$dir/serial\n"
                  "default_md=sha256\npolicy=any\nunique_subject=no\n[any]\ncommonName=supplied\n");
    writeFile("index.txt", "");
    writeFile("serial", "01\n");
    run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "ca.key", "-out", "ca.pem", "-days", "30", "-subj", "/CN=Zelmor Test CA"});
    run({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "server.key", "-out", "server.csr", "-subj", "/O=Zelmor Test/CN=localhost"});
    run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
         "-CAcreateserial", "-out", "server.pem", "-days", "60", "-extfile", "ext.cnf"});
    run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "self.key", "-out", "self.pem", "-days", "10", "-subj", "/CN=localhost"});
    run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "nameless.key", "-out", "nameless.pem", "-days", "90", "-subj",
         "/O=Nameless Test"});
    run({"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "expired.key", "-out", "expired.csr", "-subj", "/CN=localhost"});
    run({"ca", "-batch", "-config", "ca.cnf", "-selfsign", "-keyfile", "expired.key", "-in",
         "expired.csr", "-out", "expired.pem", "-startdate", "20240101000000Z", "-enddate",
         "20240201000000Z", "-notext"});
  }

  bool ok() const { return ok_; }
  QSslCertificate authority() const { return certificate("ca.pem"); }
  Pair pair(const char* name) const {
    const QString base = QString::fromLatin1(name);
    QFile keyFile(folder_.filePath(base + QStringLiteral(".key")));
    keyFile.open(QIODevice::ReadOnly);
    return {certificate(base + QStringLiteral(".pem")), QSslKey(&keyFile, QSsl::Ec)};
  }

 private:
  QSslCertificate certificate(const QString& file) const {
    const QList<QSslCertificate> list = QSslCertificate::fromPath(folder_.filePath(file));
    return list.isEmpty() ? QSslCertificate() : list.first();
  }
  void writeFile(const char* name, const QByteArray& text) {
    QFile file(folder_.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }
  void run(const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder_.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    ok_ = ok_ && openssl.waitForFinished(30000) && openssl.exitCode() == 0;
  }

  QTemporaryDir folder_;
  bool ok_ = true;
};

}  // namespace zt::app::tools::testing
