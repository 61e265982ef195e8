// The file tools against the real core library on a temporary home: digests of files with
// published checksums, a file encrypted and decrypted back through the bridge, a wrong
// password, the refusal to write over an existing file (also one that appears while the core
// works, and a dangling link), and a shred.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/bridge/bridge_service.h"
#include "core/data_folder/migration_files.h"
#include "features/tools/services/tools_core.h"
#include "features/tools/state/checksum_notifier.h"
#include "features/tools/state/encryptor_notifier.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::tools {
namespace {

class ToolsEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zt::test::ensureQtApp();
    home = new QTemporaryDir;
    const QString root = QDir(home->path()).canonicalPath();
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/.config")));
    ASSERT_EQ(app::testing::failureOf(BridgeService::initialize()), nullptr)
        << "the core did not start";
  }

  QString write(const QString& name, const QByteArray& content) {
    const QString path = QDir(home->path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static bool exists(const QString& path) { return QFile::exists(path); }
  static bool settle(EncryptorNotifier& notifier) {
    return app::testing::spinUntil(
        [&] { return notifier.state().status != EncryptorStatus::processing; });
  }

  static inline QTemporaryDir* home = nullptr;
  BridgeToolsCore core;
};

TEST_F(ToolsEndToEnd, DigestsMatchThePublishedChecksums) {
  struct Case {
    QByteArray content;
    const char* md5;
    const char* sha256;
  };
  const Case cases[] = {
      {QByteArray(), "d41d8cd98f00b204e9800998ecf8427e",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {QByteArrayLiteral("abc"), "900150983cd24fb0d6963f7d28e17f72",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  ChecksumNotifier notifier(core);
  int i = 0;
  for (const Case& c : cases) {
    notifier.selectFile(write(QStringLiteral("digest-%1").arg(i++), c.content));
    notifier.compute();
    ASSERT_TRUE(app::testing::spinUntil(
        [&] { return notifier.state().status != ChecksumStatus::computing; }));
    ASSERT_TRUE(notifier.state().result.has_value());
    EXPECT_EQ(notifier.state().result->md5(), QString::fromLatin1(c.md5));
    EXPECT_EQ(notifier.state().result->sha256(), QString::fromLatin1(c.sha256));
    notifier.setCompareHash(QString::fromLatin1(c.sha256).toUpper());
    ASSERT_TRUE(notifier.state().compareResult.has_value());
    EXPECT_TRUE(notifier.state().compareResult->matches);
  }
  notifier.selectFile(QDir(home->path()).filePath(QStringLiteral("missing")));
  notifier.compute();
  ASSERT_TRUE(app::testing::spinUntil(
      [&] { return notifier.state().status != ChecksumStatus::computing; }));
  EXPECT_EQ(notifier.state().error, ChecksumError::unreadable);
}

TEST_F(ToolsEndToEnd, AFileEncryptedAndDecryptedComesBackWhole) {
  const QByteArray content = QByteArray("The quarterly figures.\n").repeated(4000);
  const QString plain = write(QStringLiteral("figures.txt"), content);

  EncryptorNotifier encryptor(core, exists);
  encryptor.selectFile(plain);
  encryptor.setPassword(QStringLiteral("correct horse battery staple"));
  encryptor.process();
  ASSERT_TRUE(settle(encryptor));
  ASSERT_EQ(encryptor.state().status, EncryptorStatus::done);
  const QString sealed = plain + QStringLiteral(".encrypted");
  EXPECT_EQ(encryptor.state().resultOutputPath, sealed);
  EXPECT_EQ(encryptor.state().originalSize, quint64(content.size()));
  EXPECT_NE(read(sealed), content);

  EncryptorNotifier decryptor(core, exists);
  decryptor.setMode(EncryptorMode::decrypt);
  decryptor.selectFile(sealed);
  decryptor.setPassword(QStringLiteral("correct horse battery staple"));
  // The proposal is the original name, which still exists: nothing is replaced.
  decryptor.process();
  ASSERT_TRUE(settle(decryptor));
  EXPECT_EQ(decryptor.state().error, EncryptorError::outputExists);
  EXPECT_EQ(read(plain), content);

  const QString restored = QDir(home->path()).filePath(QStringLiteral("restored.txt"));
  decryptor.setOutputPath(restored);
  decryptor.setPassword(QStringLiteral("wrong"));
  decryptor.process();
  ASSERT_TRUE(settle(decryptor));
  EXPECT_EQ(decryptor.state().error, EncryptorError::wrongPassword);
  EXPECT_FALSE(QFile::exists(restored));

  decryptor.setPassword(QStringLiteral("correct horse battery staple"));
  decryptor.process();
  ASSERT_TRUE(settle(decryptor));
  ASSERT_EQ(decryptor.state().status, EncryptorStatus::done);
  EXPECT_EQ(read(restored), content);
}

TEST_F(ToolsEndToEnd, NeitherModeReplacesAnExistingOutput) {
  const QString password = QStringLiteral("correct horse battery staple");
  const QString plain = write(QStringLiteral("own.txt"), QByteArrayLiteral("private words"));
  EncryptorNotifier sealer(core, exists);
  sealer.selectFile(plain);
  sealer.setPassword(password);
  sealer.process();
  ASSERT_TRUE(settle(sealer));
  ASSERT_EQ(sealer.state().status, EncryptorStatus::done);
  const QString sealed = sealer.state().resultOutputPath.value_or(QString());

  struct Case {
    EncryptorMode mode;
    QString input;
    QString taken;
  };
  const Case cases[] = {
      {EncryptorMode::encrypt, plain, QStringLiteral("taken-by-encrypt")},
      {EncryptorMode::decrypt, sealed, QStringLiteral("taken-by-decrypt")},
  };
  for (const Case& c : cases) {
    const QByteArray kept = "kept: " + c.taken.toUtf8();
    const QString output = write(c.taken, kept);
    EncryptorNotifier notifier(core, exists);
    notifier.setMode(c.mode);
    notifier.selectFile(c.input);
    notifier.setOutputPath(output);
    notifier.setPassword(password);
    notifier.process();
    ASSERT_TRUE(settle(notifier));
    EXPECT_EQ(notifier.state().status, EncryptorStatus::error) << c.taken.toStdString();
    EXPECT_EQ(notifier.state().error, EncryptorError::outputExists) << c.taken.toStdString();
    EXPECT_EQ(read(output), kept) << c.taken.toStdString();
  }
}

// A file encrypted onto its own path, once the user agreed, is replaced by its encrypted copy
// and comes back whole decrypted onto its own path; asked without that agreement, it is
// refused and untouched. Agreeing to replace the input lets nothing else be replaced.
TEST_F(ToolsEndToEnd, AFileEncryptedInPlaceOnlyAfterTheUserAgrees) {
  const QString password = QStringLiteral("correct horse battery staple");
  const QByteArray content = QByteArray("Minutes of the meeting.\n").repeated(3000);
  const QString plain = write(QStringLiteral("in-place.txt"), content);

  EncryptorNotifier asked(core, exists);
  asked.selectFile(plain);
  asked.setOutputPath(plain);
  asked.setPassword(password);
  EXPECT_TRUE(asked.state().replacesInput());
  asked.process();
  ASSERT_TRUE(settle(asked));
  EXPECT_EQ(asked.state().error, EncryptorError::outputExists);
  EXPECT_EQ(read(plain), content);

  asked.processReplacingInput();
  ASSERT_TRUE(settle(asked));
  ASSERT_EQ(asked.state().status, EncryptorStatus::done);
  EXPECT_EQ(asked.state().resultOutputPath, plain);
  const QByteArray sealed = read(plain);
  EXPECT_FALSE(sealed.isEmpty());
  EXPECT_NE(sealed, content);

  EncryptorNotifier opener(core, exists);
  opener.setMode(EncryptorMode::decrypt);
  opener.selectFile(plain);
  opener.setOutputPath(QDir(home->path()).filePath(QStringLiteral("./in-place.txt")));
  opener.setPassword(password);
  EXPECT_TRUE(opener.state().replacesInput());
  opener.processReplacingInput();
  ASSERT_TRUE(settle(opener));
  ASSERT_EQ(opener.state().status, EncryptorStatus::done);
  EXPECT_EQ(read(plain), content);

  const QString other = write(QStringLiteral("someone-elses.txt"), QByteArrayLiteral("kept"));
  EncryptorNotifier elsewhere(core, exists);
  elsewhere.selectFile(plain);
  elsewhere.setOutputPath(other);
  elsewhere.setPassword(password);
  EXPECT_FALSE(elsewhere.state().replacesInput());
  elsewhere.processReplacingInput();
  ASSERT_TRUE(settle(elsewhere));
  EXPECT_EQ(elsewhere.state().error, EncryptorError::outputExists);
  EXPECT_EQ(read(other), "kept");
  EXPECT_EQ(read(plain), content);
}

// What is at the output path is never replaced: a dangling link is an existing output to the
// tool's own check, and whatever that check missed (a file that appeared after it, while the
// core worked) is refused by the core's final move and keeps its bytes.
TEST_F(ToolsEndToEnd, WhatAppearsAtTheOutputKeepsItsBytes) {
  const QString plain = write(QStringLiteral("race.txt"), QByteArrayLiteral("private words"));
  const auto never = [](const QString&) { return false; };
  struct Case {
    const char* name;
    bool link;  // a dangling link, else a file
    EncryptorNotifier::PathExists check;
  };
  const Case cases[] = {
      {"dangling-checked", true, &migration::entryExists},
      {"dangling-missed", true, never},
      {"file-missed", false, never},
  };
  for (const Case& c : cases) {
    const QString output = QDir(home->path()).filePath(QString::fromLatin1(c.name));
    const QString nowhere = output + QStringLiteral(".nowhere");
    if (c.link) {
      ASSERT_TRUE(QFile::link(nowhere, output));
    } else {
      write(QString::fromLatin1(c.name), QByteArrayLiteral("someone's"));
    }
    EncryptorNotifier notifier(core, c.check);
    notifier.selectFile(plain);
    notifier.setOutputPath(output);
    notifier.setPassword(QStringLiteral("correct horse battery staple"));
    notifier.process();
    ASSERT_TRUE(settle(notifier));
    EXPECT_EQ(notifier.state().error, EncryptorError::outputExists) << c.name;
    if (c.link) {
      EXPECT_EQ(QFileInfo(output).symLinkTarget(), nowhere) << c.name;
      EXPECT_FALSE(QFile::exists(nowhere)) << c.name;
    } else {
      EXPECT_EQ(read(output), "someone's") << c.name;
    }
  }
  const QStringList partial =
      QDir(home->path())
          .entryList({QStringLiteral("*.zelmor-partial")}, QDir::Hidden | QDir::Files);
  EXPECT_TRUE(partial.isEmpty()) << partial.join(u' ').toStdString();
}

TEST_F(ToolsEndToEnd, ShreddingOverwritesAndRemovesTheFiles) {
  const QString first = write(QStringLiteral("shred-a"), QByteArray(5000, 'a'));
  const QString second = write(QStringLiteral("shred-b"), QByteArray(3000, 'b'));
  QFuture<ShredResultData> shredding = core.shredFiles({first, second}, 1);
  ASSERT_TRUE(app::testing::settle(shredding));
  const ShredResultData result = shredding.result();
  EXPECT_EQ(result.shreddedCount(), 2u);
  EXPECT_EQ(result.failedCount(), 0u);
  EXPECT_FALSE(QFile::exists(first));
  EXPECT_FALSE(QFile::exists(second));
}

}  // namespace
}  // namespace zt::app::tools
