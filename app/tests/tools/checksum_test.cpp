// The checksum verifier against a fake core: computing, the expected-hash verdict by
// length, the two failures and the records the view reads.
#include <gtest/gtest.h>

#include "features/tools/presenters/checksum_tool_view.h"
#include "features/tools/state/checksum_notifier.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

// The published digests of an empty file.
const QString kEmptyMd5 = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
const QString kEmptySha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
const QString kEmptySha256 =
    QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
const QString kEmptySha512 = QStringLiteral(
    "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2"
    "877eec2f63b931bd47417a81a538327af927da3e");

ChecksumResultData emptyFileDigests() {
  return ChecksumResultData(kEmptyMd5, kEmptySha1, kEmptySha256, kEmptySha512, 0, 3, {});
}

class Checksum : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }
  void computeEmptyFile() {
    notifier.selectFile(QStringLiteral("/data/empty"));
    notifier.compute();
    core.checksum.answer(emptyFileDigests());
    zt::test::pump(3);
  }
  ChecksumToolView view() const {
    return checksumToolView(notifier.state(), testing::RecordingDesktop::english());
  }

  testing::FakeToolsCore core;
  ChecksumNotifier notifier{core};
};

TEST_F(Checksum, ComputesTheChosenFileAndShowsFourDigests) {
  notifier.selectFile(QStringLiteral("/data/empty"));
  notifier.compute();
  EXPECT_EQ(notifier.state().status, ChecksumStatus::computing);
  EXPECT_EQ(view().body, QStringLiteral("computing"));
  EXPECT_FALSE(view().fileBar.chooseEnabled);
  core.checksum.answer(emptyFileDigests());
  zt::test::pump(3);
  EXPECT_EQ(core.checksumPaths, QStringList{QStringLiteral("/data/empty")});
  const ChecksumToolView shown = view();
  EXPECT_EQ(shown.body, QStringLiteral("done"));
  EXPECT_EQ(shown.completed, QStringLiteral("Completed in 3 ms"));
  ASSERT_EQ(shown.digests.size(), 4);
  EXPECT_EQ(shown.digests.at(0).label, QStringLiteral("MD5"));
  EXPECT_EQ(shown.digests.at(3).label, QStringLiteral("SHA512"));
  EXPECT_EQ(shown.digests.at(2).digest, kEmptySha256);
  EXPECT_EQ(shown.fileBar.name, QStringLiteral("empty"));
  EXPECT_EQ(shown.fileBar.size, QStringLiteral("0 B"));
  EXPECT_EQ(shown.fileBar.chooseLabel, QStringLiteral("Change"));
}

TEST_F(Checksum, ThePastedHashIsComparedWithTheDigestOfItsLength) {
  computeEmptyFile();
  struct Case {
    QString pasted;
    std::optional<CompareResult> verdict;
    QString badge;
  };
  const Case cases[] = {
      {QStringLiteral("  D41D8CD98F00B204E9800998ECF8427E \n"),
       CompareResult{ChecksumAlgorithm::md5, true}, QStringLiteral("MD5 Match")},
      {kEmptySha1, CompareResult{ChecksumAlgorithm::sha1, true}, QStringLiteral("SHA1 Match")},
      {kEmptySha512, CompareResult{ChecksumAlgorithm::sha512, true},
       QStringLiteral("SHA512 Match")},
      {QString(64, QLatin1Char('0')), CompareResult{ChecksumAlgorithm::sha256, false},
       QStringLiteral("SHA256 Mismatch")},
      // Any 32 characters are an MD5 comparison, hexadecimal or not.
      {QString(32, QLatin1Char('z')), CompareResult{ChecksumAlgorithm::md5, false},
       QStringLiteral("MD5 Mismatch")},
      {kEmptyMd5 + QLatin1Char('0'), std::nullopt, QString()},
      {QString(), std::nullopt, QString()},
  };
  for (const Case& c : cases) {
    notifier.setCompareHash(c.pasted);
    EXPECT_EQ(notifier.state().compareResult, c.verdict) << c.pasted.toStdString();
    EXPECT_EQ(view().badge, c.badge) << c.pasted.toStdString();
  }
  notifier.setCompareHash(kEmptyMd5);
  EXPECT_EQ(view().badgeTone, QStringLiteral("success"));
  EXPECT_EQ(view().digests.at(0).verdict, 1);
  EXPECT_EQ(view().digests.at(1).verdict, 0);
}

TEST_F(Checksum, AHashPastedWhileComputingIsJudgedWhenTheDigestsArrive) {
  notifier.selectFile(QStringLiteral("/data/empty"));
  notifier.compute();
  notifier.setCompareHash(kEmptySha256);
  EXPECT_EQ(notifier.state().compareResult, std::nullopt);
  core.checksum.answer(emptyFileDigests());
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().compareResult, (CompareResult{ChecksumAlgorithm::sha256, true}));
}

TEST_F(Checksum, ChoosingAnotherFileDropsTheVerdictUntilTheFieldIsEdited) {
  computeEmptyFile();
  notifier.setCompareHash(kEmptyMd5);
  notifier.selectFile(QStringLiteral("/data/other"));
  notifier.compute();
  EXPECT_EQ(notifier.state().compareResult, std::nullopt);
  core.checksum.answer(emptyFileDigests());
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().compareResult, std::nullopt);
  EXPECT_EQ(notifier.state().compareHash, QString());
}

TEST_F(Checksum, AnUnreadableFileAndAFailedCallReadApart) {
  notifier.selectFile(QStringLiteral("/data/locked"));
  notifier.compute();
  core.checksum.answer(ChecksumResultData({}, {}, {}, {}, 0, 0, {}));
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().error, ChecksumError::unreadable);
  EXPECT_EQ(view().errorText, QStringLiteral("Could not read file. Check that the path exists "
                                             "and is accessible."));
  EXPECT_EQ(view().fileBar.name, QStringLiteral("locked"));  // the file stays chosen

  notifier.compute();
  core.checksum.answer(
      ChecksumResultData({}, {}, {}, {}, 0, 0, QStringLiteral("Permission denied (os error 13)")));
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().error, ChecksumError::unreadable);
  EXPECT_EQ(view().errorText,
            QStringLiteral("Could not compute the checksums: Permission denied (os error 13)"));

  notifier.compute();
  core.checksum.fail("bridge not initialised");
  zt::test::pump(3);
  EXPECT_EQ(notifier.state().error, ChecksumError::failed);
  EXPECT_EQ(view().errorText,
            QStringLiteral("Could not compute the checksums: bridge not initialised"));
}

TEST_F(Checksum, NothingIsComputedWithoutAFileAndResetEmptiesEverything) {
  notifier.compute();
  EXPECT_TRUE(core.checksumPaths.isEmpty());
  computeEmptyFile();
  notifier.reset();
  EXPECT_EQ(notifier.state().status, ChecksumStatus::idle);
  EXPECT_FALSE(notifier.state().filePath.has_value());
  EXPECT_EQ(view().fileBar.chooseLabel, QStringLiteral("Select File"));
  EXPECT_EQ(view().fileBar.noFile, QStringLiteral("No file selected"));
}

TEST_F(Checksum, AnAnswerAfterTheToolClosedIsDropped) {
  auto closing = std::make_unique<ChecksumNotifier>(core);
  closing->selectFile(QStringLiteral("/data/empty"));
  closing->compute();
  closing.reset();
  core.checksum.answer(emptyFileDigests());
  zt::test::pump(3);  // no crash, nothing to write to
  SUCCEED();
}

}  // namespace
}  // namespace zt::app::tools
