// The file encryptor against a fake core: output proposals, password strength, failure
// classification, the flow's states and the refusal to replace a file by decrypting.
#include "features/tools/models/encryptor.h"

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "features/tools/presenters/encryptor_tool_view.h"
#include "features/tools/state/encryptor_notifier.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

TEST(EncryptorModel, ProposesTheOutputPathForEachMode) {
  struct Case {
    const char* input;
    EncryptorMode mode;
    const char* proposed;
  };
  const Case cases[] = {
      {"/docs/report.pdf", EncryptorMode::encrypt, "/docs/report.pdf.encrypted"},
      {"/docs/report.pdf.encrypted", EncryptorMode::decrypt, "/docs/report.pdf"},
      {"/docs/report.pdf", EncryptorMode::decrypt, "/docs/report.decrypted.pdf"},
      {"/data/old.files/notes", EncryptorMode::decrypt, "/data/old.files/notes.decrypted"},
      {"/home/.profile", EncryptorMode::decrypt, "/home/.decrypted.profile"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(proposedOutputPath(QString::fromUtf8(c.input), c.mode), QString::fromUtf8(c.proposed))
        << c.input;
  }
}

TEST(EncryptorModel, RatesPasswordsByLengthAndCharacterClasses) {
  struct Case {
    const char* password;
    PasswordStrength strength;
  };
  const Case cases[] = {
      {"", PasswordStrength::none},
      {"a", PasswordStrength::weak},
      {"abcdefgh", PasswordStrength::weak},        // 8 long, lower case: 2
      {"abcdefghA1", PasswordStrength::fair},      // 8 long and three classes: 4
      {"abcdefghA1!", PasswordStrength::good},     // 8 long and four classes: 5
      {"abcdefgA1!xy", PasswordStrength::strong},  // 12 long and four classes: 6
      {"abcdefgA1!xyzuvw", PasswordStrength::strong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passwordStrength(QString::fromUtf8(c.password)), c.strength) << c.password;
  }
}

TEST(EncryptorModel, ClassifiesCodesAndFailureTexts) {
  EXPECT_EQ(errorFromCode(QStringLiteral("wrongPassword")), EncryptorError::wrongPassword);
  EXPECT_EQ(errorFromCode(QStringLiteral("cannotWrite")), EncryptorError::cannotWrite);
  EXPECT_EQ(errorFromCode(QStringLiteral("outputExists")), EncryptorError::outputExists);
  EXPECT_EQ(errorFromCode(QStringLiteral("somethingNew")), EncryptorError::other);
  struct Case {
    const char* text;
    EncryptorError error;
  };
  const Case cases[] = {
      {"Decryption failed: tag mismatch", EncryptorError::wrongPassword},
      {"Invalid file format", EncryptorError::notEncryptedByTarvo},
      {"unexpected end of file", EncryptorError::damaged},
      {"Failed to read nonce", EncryptorError::damaged},
      {"file exceeds the limit", EncryptorError::tooLarge},
      {"not a regular file", EncryptorError::notAFile},
      {"invalid output path", EncryptorError::invalidPath},
      {"Failed to read input", EncryptorError::cannotRead},
      {"failed to write", EncryptorError::cannotWrite},
      {"bridge not initialised", EncryptorError::other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classifyFailure(QString::fromUtf8(c.text)), c.error) << c.text;
  }
}

TEST(EncryptorModel, WordsEveryKindOfFailure) {
  EXPECT_EQ(encryptorErrorText(EncryptorError::other, QStringLiteral("disk on fire"),
                               testing::RecordingDesktop::english()),
            QStringLiteral("The operation failed: disk on fire"));
  EXPECT_EQ(
      encryptorErrorText(EncryptorError::other, QString(), testing::RecordingDesktop::english()),
      QStringLiteral("The operation failed: Unknown error"));
  EXPECT_EQ(encryptorErrorText(std::nullopt, QStringLiteral("as is"),
                               testing::RecordingDesktop::english()),
            QStringLiteral("as is"));
  EXPECT_EQ(encryptorErrorText(EncryptorError::wrongPassword, QString(),
                               testing::RecordingDesktop::english()),
            QStringLiteral("Decryption failed. The password is wrong or the file is damaged."));
}

class Encryptor : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    Log::setWriter([this](LogLevel level, const QString& tag, const QString& message) {
      if (level == LogLevel::Warning) logged << tag + QStringLiteral(": ") + message;
    });
  }
  void TearDown() override { Log::setWriter(nullptr); }
  EncryptorToolView view() const {
    return encryptorToolView(notifier.state(), testing::RecordingDesktop::english());
  }

  testing::FakeToolsCore core;
  QStringList existing;
  EncryptorNotifier notifier{core, [this](const QString& path) { return existing.contains(path); }};
  QStringList logged;
};

TEST_F(Encryptor, EncryptsTheChosenFileAndShowsTheResult) {
  EXPECT_EQ(view().body, QStringLiteral("idle"));
  notifier.selectFile(QStringLiteral("/docs/report.pdf"));
  notifier.setPassword(QStringLiteral("abcdefgh"));
  EXPECT_EQ(view().body, QStringLiteral("form"));
  EXPECT_EQ(view().strengthLabel, QStringLiteral("Weak"));
  EXPECT_TRUE(view().actionEnabled);  // a weak password is advice only
  notifier.process();
  EXPECT_EQ(view().body, QStringLiteral("processing"));
  EXPECT_FALSE(view().modesEnabled);
  EXPECT_FALSE(view().fileBar.chooseEnabled);
  ASSERT_EQ(core.calls.size(), 1);
  EXPECT_EQ(
      core.calls.at(0),
      (QStringList{QStringLiteral("encrypt"), QStringLiteral("/docs/report.pdf"),
                   QStringLiteral("/docs/report.pdf.encrypted"), QStringLiteral("abcdefgh")}));
  core.encrypted.answer(
      EncryptResultData(QStringLiteral("/docs/report.pdf.encrypted"), 2048, 2120, 812));
  zt::test::pump(3);
  const EncryptorToolView done = view();
  EXPECT_EQ(done.body, QStringLiteral("done"));
  EXPECT_EQ(done.resultTitle, QStringLiteral("File encrypted successfully"));
  EXPECT_EQ(done.completed, QStringLiteral("Completed in 812 ms"));
  ASSERT_EQ(done.stats.size(), 3);
  EXPECT_EQ(done.stats.at(0).value, QStringLiteral("2.0 KB"));
  EXPECT_EQ(done.stats.at(1).label, QStringLiteral("Encrypted Size"));
  EXPECT_EQ(done.stats.at(2).value, QStringLiteral("/docs/report.pdf.encrypted"));
  EXPECT_TRUE(logged.isEmpty());
}

TEST_F(Encryptor, AWrongPasswordIsLoggedWithoutThePassword) {
  notifier.setMode(EncryptorMode::decrypt);
  notifier.selectFile(QStringLiteral("/docs/report.pdf.encrypted"));
  notifier.setPassword(QStringLiteral("secret-words"));
  EXPECT_EQ(view().strengthSegments, 0);  // no rating when decrypting
  EXPECT_EQ(view().lostPasswordWarning, QString());
  notifier.process();
  core.decrypted.failWith(EncryptorFailureData(QStringLiteral("wrongPassword"), {},
                                               QStringLiteral("Decryption failed")));
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().error, EncryptorError::wrongPassword);
  EXPECT_EQ(view().errorText,
            QStringLiteral("Decryption failed. The password is wrong or the file is damaged."));
  ASSERT_EQ(logged.size(), 1);
  EXPECT_EQ(logged.at(0),
            QStringLiteral("Encryptor: decrypt failed (wrongPassword): Decryption failed"));
  EXPECT_FALSE(logged.at(0).contains(QStringLiteral("secret-words")));
  // Choosing another file leads back to the form with the password kept.
  notifier.selectFile(QStringLiteral("/docs/other.encrypted"));
  EXPECT_EQ(view().body, QStringLiteral("form"));
  EXPECT_EQ(notifier.state().password, QStringLiteral("secret-words"));
  EXPECT_EQ(view().outputPath, QStringLiteral("/docs/other"));
}

TEST_F(Encryptor, NeitherModeReplacesAnExistingFile) {
  struct Case {
    EncryptorMode mode;
    QString input;
    QString proposed;  // exists
    QString other;
  };
  const Case cases[] = {
      {EncryptorMode::encrypt, QStringLiteral("/docs/report.pdf"),
       QStringLiteral("/docs/report.pdf.encrypted"), QStringLiteral("/docs/report-sealed.pdf")},
      {EncryptorMode::decrypt, QStringLiteral("/docs/report.pdf.encrypted"),
       QStringLiteral("/docs/report.pdf"), QStringLiteral("/docs/report-restored.pdf")},
  };
  for (const Case& c : cases) {
    existing = {c.proposed};
    core.calls.clear();
    notifier.setMode(c.mode);
    notifier.selectFile(c.input);
    notifier.setPassword(QStringLiteral("pw"));
    ASSERT_EQ(notifier.state().outputPath.value_or(QString()), c.proposed);
    notifier.process();
    zt::test::pump(2);
    EXPECT_TRUE(core.calls.isEmpty()) << c.proposed.toStdString();
    EXPECT_EQ(notifier.state().error, EncryptorError::outputExists);
    EXPECT_EQ(view().body, QStringLiteral("error"));
    EXPECT_TRUE(view().errorText.startsWith(QStringLiteral("A file already exists")));
    // Another output path goes ahead.
    notifier.selectFile(c.input);
    notifier.setOutputPath(c.other);
    notifier.process();
    ASSERT_EQ(core.calls.size(), 1);
    EXPECT_EQ(core.calls.at(0).at(2), c.other);
  }
}

TEST_F(Encryptor, ModeChangesDropTheFormAndEmptyFieldsBlockTheAction) {
  notifier.selectFile(QStringLiteral("/docs/a.txt"));
  notifier.setPassword(QStringLiteral("pw"));
  notifier.setOutputPath(QString());
  EXPECT_FALSE(view().actionEnabled);
  notifier.process();
  EXPECT_TRUE(core.calls.isEmpty());
  notifier.setMode(EncryptorMode::decrypt);
  EXPECT_EQ(notifier.state().filePath, std::nullopt);
  EXPECT_EQ(notifier.state().password, QString());
  EXPECT_EQ(view().idleTitle, QStringLiteral("Select an encrypted file to decrypt"));
}

TEST_F(Encryptor, AResetWhileProcessingStillShowsTheOutcome) {
  notifier.selectFile(QStringLiteral("/docs/a.txt"));
  notifier.setPassword(QStringLiteral("pw"));
  notifier.process();
  notifier.reset();
  EXPECT_EQ(view().body, QStringLiteral("idle"));
  core.encrypted.fail("Failed to write output");
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().error, EncryptorError::cannotWrite);
  EXPECT_EQ(view().body, QStringLiteral("error"));
}

}  // namespace
}  // namespace zt::app::tools
