// Opens the Tools page inside the application's shell, opens tools in their dialog and
// walks each through its states with a fake core and chooser, picturing every view in dark
// and light (build/artifacts/tools); fails on any QML warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include "core/router/shell_settings.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/tools/presenters/tools_scope.h"
#include "l10n/localization_scope.h"
#include "shared/widgets/item_accessible.h"
#include "support/accessibility_tree.h"
#include "support/page_view_test.h"
#include "support/tab_walk.h"
#include "support/text_fit.h"
#include "support/warning_collector.h"
#include "tools/fake_programs.h"
#include "tools/program_outcomes.h"
#include "tools/tools_fakes.h"
#include "tools/tools_view_test.h"

namespace zt::app::tools {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;

class ToolsPage : public testing::ToolsViewTest {
 protected:
  void SetUp() override {
    ToolsViewTest::SetUp();
    core = std::make_shared<testing::FakeToolsCore>();
    desktop = std::make_shared<testing::RecordingDesktop>();
    ToolsServices services;
    services.core = core;
    services.desktop = desktop;
    services.chooser = &chooser;
    services.probe = [](const QString& program) { return program != QStringLiteral("smartctl"); };
    services.platform = TarvoPlatform::linux;
    elevation = std::make_shared<testing::FakePrivilegedRunner>();
    services.privileged = elevation;
    services.hostsPath = folder.filePath(QStringLiteral("hosts"));
    services.runner = std::make_shared<ProcessProgramRunner>();
    services.jobsPlaces = JobsPlaces{{}, folder.path()};
    services.modulesPath = folder.filePath(QStringLiteral("modules"));
    services.flushDns = [] {
      return QtFuture::makeReadyFuture(PrivilegedResult{PrivilegedResult::Outcome::done, {}});
    };
    adjust(services);
    openToolsPage(std::move(services));
  }
  // What a test changes in the services before the page opens.
  virtual void adjust(ToolsServices&) {}

  std::shared_ptr<testing::FakeToolsCore> core;
  std::shared_ptr<testing::RecordingDesktop> desktop;
  testing::ScriptedChooser chooser;
  std::shared_ptr<testing::FakePrivilegedRunner> elevation;
  QTemporaryDir folder;
};

TEST_F(ToolsPage, ListsTheSeventeenToolsUnderTheirSections) {
  QQuickItem* header = find(QStringLiteral("tools.header"));
  ASSERT_NE(header, nullptr) << zt::test::warningText();
  EXPECT_EQ(header->property("subtitle").toString(), QStringLiteral("17 tools"));
  for (const ToolDefinition& definition : ToolDefinition::all()) {
    EXPECT_NE(find(QStringLiteral("tools/row/") + toolKey(definition.id)), nullptr)
        << toolKey(definition.id).toStdString();
  }
  EXPECT_NE(find(QStringLiteral("tools/missing/smartHealth")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools/missing/usbInspector")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("page"));
  page.view->resize(900, 600);
  pump();
  picture(QStringLiteral("tools"), QStringLiteral("page-900x600"));
  // The longest titles and badges, at the top and at the end of the list.
  QQuickItem* list = find(QStringLiteral("tools.list"));
  ASSERT_NE(list, nullptr);
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("pt")}) {
    LocalizationScope::shared().setExplicitLanguage(language);
    for (const char* end : {"top", "end"}) {
      const bool atEnd = QByteArray(end) == "end";
      list->setProperty("contentY",
                        atEnd ? list->property("contentHeight").toReal() - list->height() : 0.0);
      pump();
      EXPECT_EQ(zt::test::cutTexts(find(QStringLiteral("page-tools")), page.view->width())
                    .join(QStringLiteral("; ")),
                QString())
          << language.toStdString() << " " << end;
      picture(QStringLiteral("tools"),
              QStringLiteral("page-900x600-%1-%2").arg(language, QLatin1String(end)));
    }
  }
  LocalizationScope::shared().setExplicitLanguage(QString());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheDialogFramesTheToolAndFollowsTheWindowSize) {
  openTool(QStringLiteral("pingTool"));
  EXPECT_EQ(textOf(QStringLiteral("tools.dialog.title")), QStringLiteral("Ping Tool"));
  QQuickItem* body = find(QStringLiteral("tools.dialog.body"));
  ASSERT_NE(body, nullptr);
  QQuickItem* frame = body->parentItem();
  EXPECT_NEAR(frame->width(), 1440 * 0.8, 1);
  EXPECT_NEAR(frame->height(), 900 * 0.85, 1);
  page.view->resize(1200, 800);
  pump();
  EXPECT_NEAR(frame->width(), 1200 * 0.8, 1);
  EXPECT_NEAR(frame->height(), 800 * 0.85, 1);
  closeTool();
  EXPECT_FALSE(ToolsScope::shared().dialog().open);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// While a tool's dialog is open the page's cards still show, dimmed behind it, but a screen
// reader finds only the dialog; closed, the cards are back.
TEST_F(ToolsPage, WhatTheDialogCoversIsHiddenFromTheTree) {
  QQuickItem* card = find(QStringLiteral("tools/row/pingTool"));
  ASSERT_NE(card, nullptr);
  EXPECT_NE(zt::test::accessibleNodeOf(*page.view, card), nullptr);
  openTool(QStringLiteral("pingTool"));
  EXPECT_TRUE(card->isVisible());
  QStringList covered;
  for (QAccessibleInterface* node : zt::test::accessibleTree(*page.view)) {
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (item && find(QStringLiteral("page-tools"))->isAncestorOf(item)) {
      covered << item->objectName();
    }
  }
  EXPECT_TRUE(covered.isEmpty()) << covered.join(QStringLiteral(", ")).toStdString();
  QQuickItem* title = find(QStringLiteral("tools.dialog.title"));
  ASSERT_NE(title, nullptr);
  EXPECT_NE(zt::test::accessibleNodeOf(*page.view, title), nullptr) << "the dialog is read out";
  closeTool();
  EXPECT_NE(zt::test::accessibleNodeOf(*page.view, card), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// At the smallest window every focus a Tab gives lands inside what shows: the cards of the
// list below the fold scroll into view, and so does what a tool's dialog holds.
TEST_F(ToolsPage, AtTheSmallestWindowTabKeepsEveryFocusInView) {
  page.view->resize(900, 600);
  pump();
  page.view->requestActivate();
  QStringList outOfView = zt::test::focusOutOfView(*page.view);
  EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(QStringLiteral("\n")).toStdString();
  EXPECT_TRUE(zt::test::lastTabWalk().contains(QStringLiteral("tools/row/batteryReport")))
      << zt::test::lastTabWalk().join(QStringLiteral(", ")).toStdString();
  find(QStringLiteral("tools.list"))->setProperty("contentY", 0);
  pump();
  openTool(QStringLiteral("permissionsEditor"));
  outOfView = zt::test::focusOutOfView(*page.view);
  EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(QStringLiteral("\n")).toStdString();
  closeTool();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheChecksumVerifierComputesComparesAndStartsAfreshWhenReopened) {
  openTool(QStringLiteral("checksumVerifier"));
  EXPECT_NE(find(QStringLiteral("tools.checksum.idle")), nullptr) << zt::test::warningText();
  picture(QStringLiteral("tools"), QStringLiteral("checksum-idle"));

  chooser.file = QStringLiteral("/data/release.iso");
  click(QStringLiteral("tools.file.choose"));
  EXPECT_EQ(chooser.prompts.last(), QStringLiteral("Select a file to hash"));
  EXPECT_EQ(core->checksumPaths, QStringList{QStringLiteral("/data/release.iso")});
  EXPECT_NE(find(QStringLiteral("tools.checksum.computing")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("checksum-computing"));

  core->checksum.answer(ChecksumResultData(
      QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"),
      QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"),
      QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"),
      QStringLiteral("cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d8"
                     "5f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"),
      734003200, 1820, {}));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.checksum.results")) != nullptr; }));
  QQuickItem* compare = find(QStringLiteral("tools.checksum.compare"));
  ASSERT_NE(compare, nullptr);
  compare->setProperty("text", QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
  pump();
  EXPECT_EQ(find(QStringLiteral("tools.checksum.badge"))->property("label").toString(),
            QStringLiteral("MD5 Match"));
  EXPECT_NE(find(QStringLiteral("tools.checksum.verdict.MD5")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("checksum-match"));
  compare->setProperty("text", QString(64, QLatin1Char('a')));
  pump();
  picture(QStringLiteral("tools"), QStringLiteral("checksum-mismatch"));
  click(QStringLiteral("tools.checksum.copy.SHA1"));
  EXPECT_EQ(desktop->copied,
            QStringList{QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709")});

  closeTool();
  openTool(QStringLiteral("checksumVerifier"));
  EXPECT_NE(find(QStringLiteral("tools.checksum.idle")), nullptr);

  core->checksumPaths.clear();
  click(QStringLiteral("tools.file.choose"));
  core->checksum.answer(
      ChecksumResultData({}, {}, {}, {}, 0, 0, QStringLiteral("Permission denied (os error 13)")));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.checksum.error")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("checksum-error"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheFileEncryptorWalksFromFormToResultAndError) {
  openTool(QStringLiteral("fileEncryptor"));
  EXPECT_NE(find(QStringLiteral("tools.encryptor.idle")), nullptr) << zt::test::warningText();
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-idle"));

  chooser.file = QStringLiteral("/docs/report.pdf");
  click(QStringLiteral("tools.file.choose"));
  EXPECT_EQ(chooser.prompts.last(), QStringLiteral("Select a file to encrypt"));
  ASSERT_NE(find(QStringLiteral("tools.encryptor.form")), nullptr);
  EXPECT_EQ(find(QStringLiteral("tools.encryptor.output"))->property("text").toString(),
            QStringLiteral("/docs/report.pdf.encrypted"));
  find(QStringLiteral("tools.encryptor.password"))
      ->setProperty("text", QStringLiteral("Tr0ub4dor&3x"));
  pump();
  EXPECT_NE(find(QStringLiteral("tools.encryptor.strength")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-form"));

  click(QStringLiteral("tools.encryptor.action"));
  ASSERT_EQ(core->calls.size(), 1);
  EXPECT_EQ(core->calls.at(0).at(3), QStringLiteral("Tr0ub4dor&3x"));
  EXPECT_NE(find(QStringLiteral("tools.encryptor.processing")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-processing"));
  core->encrypted.answer(
      EncryptResultData(QStringLiteral("/docs/report.pdf.encrypted"), 482133, 482205, 918));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.encryptor.result")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-result"));

  click(QStringLiteral("tools.encryptor.mode.decrypt"));
  EXPECT_NE(find(QStringLiteral("tools.encryptor.idle")), nullptr);
  chooser.file = QStringLiteral("/docs/archive.zip.encrypted");
  click(QStringLiteral("tools.file.choose"));
  EXPECT_EQ(find(QStringLiteral("tools.encryptor.strength")), nullptr);
  find(QStringLiteral("tools.encryptor.password"))->setProperty("text", QStringLiteral("nope"));
  pump();
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-decrypt-form"));
  click(QStringLiteral("tools.encryptor.action"));
  core->decrypted.failWith(EncryptorFailureData(QStringLiteral("wrongPassword"), {},
                                                QStringLiteral("Decryption failed")));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.encryptor.error")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-error"));
  // The failure is logged once; nothing else warns.
  EXPECT_EQ(
      zt::test::collectedWarnings(),
      QStringList{QStringLiteral("[Encryptor] decrypt failed (wrongPassword): Decryption failed")})
      << zt::test::warningText();
}

TEST_F(ToolsPage, TheFileEncryptorAsksBeforeTheOutputTakesTheInputsPlace) {
  openTool(QStringLiteral("fileEncryptor"));
  chooser.file = QStringLiteral("/docs/report.pdf");
  click(QStringLiteral("tools.file.choose"));
  find(QStringLiteral("tools.encryptor.output"))
      ->setProperty("text", QStringLiteral("/docs/report.pdf"));
  find(QStringLiteral("tools.encryptor.password"))
      ->setProperty("text", QStringLiteral("Tr0ub4dor&3x"));
  pump();

  click(QStringLiteral("tools.encryptor.action"));
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("tools.encryptor.replaceConfirm.cancel")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-replace-confirm"));
  click(QStringLiteral("tools.encryptor.replaceConfirm.cancel"));
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("tools.encryptor.replaceConfirm.cancel")) == nullptr; }));
  EXPECT_TRUE(core->calls.isEmpty());
  EXPECT_NE(find(QStringLiteral("tools.encryptor.form")), nullptr);

  click(QStringLiteral("tools.encryptor.action"));
  ASSERT_TRUE(pumpUntil(
      [&] { return find(QStringLiteral("tools.encryptor.replaceConfirm.confirm")) != nullptr; }));
  click(QStringLiteral("tools.encryptor.replaceConfirm.confirm"));
  ASSERT_TRUE(pumpUntil([&] { return !core->calls.isEmpty(); }));
  EXPECT_EQ(core->calls.at(0).at(1), QStringLiteral("/docs/report.pdf"));
  EXPECT_EQ(core->calls.at(0).at(2), QStringLiteral("/docs/report.pdf"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Assistive technology reads the encryptor's password field as dots alone, as many as the
// password has characters, whether the password is hidden or shown on screen; the button
// beside it says what pressing it does.
TEST_F(ToolsPage, TheEncryptorsPasswordReachesAssistiveTechnologyAsDotsAlone) {
  openTool(QStringLiteral("fileEncryptor"));
  chooser.file = QStringLiteral("/docs/report.pdf");
  click(QStringLiteral("tools.file.choose"));
  QQuickItem* field = find(QStringLiteral("tools.encryptor.password"));
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  const QString password = QStringLiteral("Tr0ub4dor&3x");
  for (const QChar character : password) QTest::keyClick(page.view.get(), character.toLatin1());
  pump();
  ASSERT_EQ(field->property("text").toString(), password);
  const QString dots(password.size(), QChar(0x2022));

  QAccessibleInterface* node = zt::test::accessibleNodeOf(*page.view, field);
  ASSERT_NE(node, nullptr) << "the field is in the accessibility tree";
  ASSERT_NE(node->textInterface(), nullptr);
  QAccessibleTextInterface* text = node->textInterface();
  struct Mode {
    bool shown;
    const char* button;  // the visibility button's name in this mode
  };
  for (const Mode mode : {Mode{false, "Show password"}, Mode{true, "Hide password"}}) {
    SCOPED_TRACE(mode.shown ? "shown" : "hidden");
    EXPECT_EQ(field->property("echoMode").toInt(), mode.shown ? 0 : 2);  // Normal, Password
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Password"));
    EXPECT_EQ(node->text(QAccessible::Value), dots);
    EXPECT_TRUE(node->state().passwordEdit);
    EXPECT_TRUE(node->state().focused);
    EXPECT_EQ(text->characterCount(), password.size());
    EXPECT_EQ(text->text(0, static_cast<int>(password.size())), dots);
    EXPECT_EQ(text->text(3, 7), dots.left(4));
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), dots);
    EXPECT_EQ(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), dots);
    EXPECT_EQ(text->cursorPosition(), password.size());
    EXPECT_FALSE(text->characterRect(0).isEmpty());
    QAccessibleInterface* reveal =
        zt::test::accessibleNodeOf(*page.view, find(QStringLiteral("tools.encryptor.reveal")));
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->text(QAccessible::Name), QString::fromUtf8(mode.button));
    if (!mode.shown) {
      picture(QStringLiteral("tools"), QStringLiteral("encryptor-password-hidden"));
      reveal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      pump();
      field->forceActiveFocus();
    }
  }
  picture(QStringLiteral("tools"), QStringLiteral("encryptor-password-shown"));
  // Qt Quick empties a password field's name when assistive technology connects after the
  // field was made; the label stays its name.
  accessibleAttachedOf(field)->setProperty("name", QString());
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Password"));
  EXPECT_EQ(node->rect().size(), field->size().toSize()) << "extents of the text, not the field";
  text->setSelection(0, 2, 5);
  EXPECT_EQ(field->property("selectedText").toString(), QStringLiteral("0ub"));
  EXPECT_EQ(text->selectionCount(), 1);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheQuickShredderAsksBeforeItDestroysAnything) {
  openTool(QStringLiteral("fileShredder"));
  EXPECT_NE(find(QStringLiteral("tools.shredder.noFiles")), nullptr) << zt::test::warningText();
  EXPECT_FALSE(find(QStringLiteral("tools.shredder.shred"))->isEnabled());
  EXPECT_EQ(find(QStringLiteral("tools.shredder.clearAll")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("shredder-empty"));

  QTemporaryDir files;
  const QString first = files.filePath(QStringLiteral("tax-2019.pdf"));
  const QString second = files.filePath(QStringLiteral("old-passport-scan.png"));
  for (const QString& path : {first, second}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  // A file with a second name is refused as it is chosen, not after the confirmation.
  const QString linked = files.filePath(QStringLiteral("shared.pdf"));
  QFile(first).copy(linked);
  ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                   QFile::encodeName(files.filePath(QStringLiteral("alias.pdf"))).constData()),
            0);
  chooser.files = {first, second, first, files.path(), linked};
  click(QStringLiteral("tools.shredder.pick"));
  EXPECT_EQ(chooser.prompts.last(), QStringLiteral("Select files to shred"));
  ASSERT_EQ(desktop->errors.size(), 1);
  EXPECT_TRUE(desktop->errors.last().startsWith(QStringLiteral("Not added: ") + linked))
      << desktop->errors.last().toStdString();
  click(QStringLiteral("tools.shredder.passes.7"));
  EXPECT_EQ(textOf(QStringLiteral("tools.shredder.summary")),
            QStringLiteral("2 files, 8.0 KB, 7 passes"));
  picture(QStringLiteral("tools"), QStringLiteral("shredder-list"));

  click(QStringLiteral("tools.shredder.shred"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("tools.shredConfirm.cancel")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("shredder-confirm"));
  click(QStringLiteral("tools.shredConfirm.cancel"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("tools.shredConfirm.cancel")) == nullptr; }));
  EXPECT_TRUE(core->shredPaths.isEmpty());

  click(QStringLiteral("tools.shredder.shred"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("tools.shredConfirm.confirm")) != nullptr; }));
  click(QStringLiteral("tools.shredConfirm.confirm"));
  ASSERT_TRUE(pumpUntil([&] { return !core->shredPaths.isEmpty(); }));
  EXPECT_EQ(core->shredPaths, (QStringList{first, second}));
  EXPECT_EQ(core->shredPasses, 7u);
  pump();
  picture(QStringLiteral("tools"), QStringLiteral("shredder-shredding"));
  core->shredded.answer(ShredResultData(
      1, 28672, 1, {QStringLiteral("\tBlocked: ") + second + QStringLiteral(" (in use)")}));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.shredder.result")) != nullptr; }));
  EXPECT_NE(find(QStringLiteral("tools.shredder.failures")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("shredder-result"));
  click(QStringLiteral("tools.shredder.done"));
  EXPECT_NE(find(QStringLiteral("tools.shredder.noFiles")), nullptr);

  chooser.files = {first};
  click(QStringLiteral("tools.shredder.pick"));
  click(QStringLiteral("tools.shredder.shred"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("tools.shredConfirm.confirm")) != nullptr; }));
  click(QStringLiteral("tools.shredConfirm.confirm"));
  pump();
  core->shredded.fail("the core stopped answering");
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.shredder.error")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("shredder-error"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// While a file is encrypted the two mode choices are disabled for a screen reader as they
// are for the pointer and the keyboard, and enabled again with the result.
TEST_F(ToolsPage, TheEncryptorsModesAreDisabledWhileItRuns) {
  openTool(QStringLiteral("fileEncryptor"));
  chooser.file = QStringLiteral("/docs/report.pdf");
  click(QStringLiteral("tools.file.choose"));
  find(QStringLiteral("tools.encryptor.password"))
      ->setProperty("text", QStringLiteral("Tr0ub4dor&3x"));
  pump();
  const auto expectModes = [&](bool disabled) {
    for (const char* key : {"tools.encryptor.mode.encrypt", "tools.encryptor.mode.decrypt"}) {
      SCOPED_TRACE(key);
      QAccessibleInterface* node =
          zt::test::accessibleNodeOf(*page.view, find(QString::fromLatin1(key)));
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->state().disabled, disabled);
      EXPECT_EQ(node->state().focusable, !disabled);
    }
  };
  expectModes(false);
  click(QStringLiteral("tools.encryptor.action"));
  ASSERT_NE(find(QStringLiteral("tools.encryptor.processing")), nullptr);
  expectModes(true);
  core->encrypted.answer(
      EncryptResultData(QStringLiteral("/docs/report.pdf.encrypted"), 482133, 482205, 918));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.encryptor.result")) != nullptr; }));
  expectModes(false);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// An entry's remove button is in the Tab order: it shows while it has the focus, as it does
// under the pointer, and a screen reader finds it by its name.
TEST_F(ToolsPage, TheKeyboardReachesAHostsEntrysRemoveButton) {
  {
    QFile file(folder.filePath(QStringLiteral("hosts")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("127.0.0.1\tlocalhost\n0.0.0.0 ads.example.com # tracker\n");
  }
  openTool(QStringLiteral("hostsEditor"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.hosts.list")) != nullptr; }));
  QQuickItem* remove = find(QStringLiteral("tools.hosts.remove.1"));
  ASSERT_NE(remove, nullptr);
  QTest::mouseMove(page.view.get(), QPoint(2, 2));  // the pointer away from every line
  pump(2);
  EXPECT_DOUBLE_EQ(remove->opacity(), 0) << "shown with neither the pointer nor the focus on it";
  find(QStringLiteral("tools.hosts.switch.1"))->forceActiveFocus();
  QTest::keyClick(page.view.get(), Qt::Key_Tab);
  pump(2);
  ASSERT_EQ(page.view->activeFocusItem(), remove) << "Tab passes the remove button by";
  EXPECT_DOUBLE_EQ(remove->opacity(), 1);
  QAccessibleInterface* node = zt::test::accessibleNodeOf(*page.view, remove);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Remove entry"));
  EXPECT_TRUE(node->state().focused);
  QTest::keyClick(page.view.get(), Qt::Key_Tab);
  pump(2);
  EXPECT_DOUBLE_EQ(remove->opacity(), 0);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheHostsEditorEditsAndSavesTheFixtureThroughThePrompt) {
  {
    QFile file(folder.filePath(QStringLiteral("hosts")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "# Static table lookup for hostnames.\n127.0.0.1\tlocalhost\n"
        "127.0.1.1\tworkstation\n::1     localhost ip6-localhost ip6-loopback\n\n"
        "# Blocked trackers\n0.0.0.0 ads.example.com # tracker\n#10.0.0.6 scanner\n");
  }
  openTool(QStringLiteral("hostsEditor"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.hosts.list")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("tools.hosts.count")), QStringLiteral("5 entries"));
  // A line of several names is an entry showing every name.
  EXPECT_EQ(textOf(QStringLiteral("tools.hosts.names.3")),
            QStringLiteral("localhost ip6-localhost ip6-loopback"));
  EXPECT_EQ(find(QStringLiteral("tools.hosts.saveBar")), nullptr);
  // The address and the names stand in their own columns whatever badge a line carries:
  // lines 1 to 3 are the system's, 6 and 7 are not.
  for (const QString& column :
       {QStringLiteral("tools.hosts.address."), QStringLiteral("tools.hosts.names.")}) {
    QList<qreal> lefts;
    for (int line : {1, 2, 3, 6, 7}) {
      QQuickItem* cell = find(column + QString::number(line));
      ASSERT_NE(cell, nullptr) << column.toStdString() << line;
      lefts << cell->mapToScene(QPointF(0, 0)).x();
    }
    EXPECT_EQ(lefts, QList<qreal>(lefts.size(), lefts.first())) << column.toStdString();
  }
  picture(QStringLiteral("tools"), QStringLiteral("hosts-list"));

  click(QStringLiteral("tools.hosts.addEntry"));
  find(QStringLiteral("tools.hosts.ip"))->setProperty("text", QStringLiteral("192.168.1.20"));
  find(QStringLiteral("tools.hosts.hostname"))->setProperty("text", QStringLiteral("nas.local"));
  picture(QStringLiteral("tools"), QStringLiteral("hosts-add"));
  click(QStringLiteral("tools.hosts.add"));
  EXPECT_EQ(find(QStringLiteral("tools.hosts.addRow")), nullptr);
  click(QStringLiteral("tools.hosts.switch.6"));
  ASSERT_NE(find(QStringLiteral("tools.hosts.saveBar")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("hosts-unsaved"));

  click(QStringLiteral("tools.hosts.save"));
  ASSERT_TRUE(pumpUntil([&] { return !elevation->calls.isEmpty(); }));
  EXPECT_EQ(elevation->copied,
            QByteArray("# Static table lookup for hostnames.\n127.0.0.1\tlocalhost\n"
                       "127.0.1.1\tworkstation\n::1     localhost ip6-localhost ip6-loopback\n\n"
                       "# Blocked trackers\n# 0.0.0.0\tads.example.com # tracker\n"
                       "#10.0.0.6 scanner\n192.168.1.20\tnas.local\n"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.hosts.saveBar")) == nullptr; }));

  click(QStringLiteral("tools.hosts.flush"));
  EXPECT_EQ(desktop->successes.last(), QStringLiteral("DNS cache flushed"));
  elevation->answer = {PrivilegedResult::Outcome::canceled, {}};
  click(QStringLiteral("tools.hosts.switch.6"));
  click(QStringLiteral("tools.hosts.save"));
  ASSERT_TRUE(pumpUntil([&] { return !desktop->errors.isEmpty(); }));
  EXPECT_EQ(desktop->errors.last(),
            QStringLiteral("Failed to save hosts file: Authorization was canceled"));
  EXPECT_NE(find(QStringLiteral("tools.hosts.saveBar")), nullptr);
  // Without pkexec the save names the missing program, never a missing polkit agent.
  elevation->answer = {PrivilegedResult::Outcome::missingProgram, QStringLiteral("pkexec")};
  click(QStringLiteral("tools.hosts.save"));
  ASSERT_TRUE(pumpUntil([&] { return desktop->errors.size() == 2; }));
  EXPECT_EQ(desktop->errors.last(),
            QStringLiteral("Failed to save hosts file: pkexec is not installed. Install it with: "
                           "sudo apt install pkexec"));
  EXPECT_NE(find(QStringLiteral("tools.hosts.saveBar")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheScheduledJobsListSwitchAndDeleteThroughTheStandInPrograms) {
  testing::FakePrograms programs;
  programs.setCrontab(
      "MAILTO=ops@example.com\n"
      "0 3 * * * /usr/bin/backup --full\n"
      "*/15 * * * * /usr/local/bin/poll-mailbox\n"
      "# disabled: 30 9 * * 1 /home/ada/bin/weekly-report --send\n"
      "0 12 1 * * /usr/bin/rotate-logs\n");
  programs.setTimers("fstrim.timer loaded active waiting Discard unused blocks once a week\n");
  openTool(QStringLiteral("scheduledJobs"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.jobs.list")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.jobs.count"))->property("label").toString(),
            QStringLiteral("5"));
  picture(QStringLiteral("tools"), QStringLiteral("jobs-list"));
  click(QStringLiteral("tools.jobs.row.0"));
  ASSERT_NE(find(QStringLiteral("tools.jobs.details.0")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("jobs-details"));

  programs.clearCalls();
  click(QStringLiteral("tools.jobs.switch.0"));  // backup
  ASSERT_TRUE(pumpUntil(
      [&] { return programs.crontab().contains("# disabled: 0 3 * * * /usr/bin/backup"); }));
  EXPECT_EQ(programs.calls().value(0), QStringLiteral("crontab|-l"));
  EXPECT_TRUE(programs.calls().value(1).startsWith(QStringLiteral("crontab|") + folder.path() +
                                                   QStringLiteral("/zelmor_")));

  ASSERT_TRUE(pumpUntil(
      [&] { return !find(QStringLiteral("tools.jobs.switch.0"))->property("value").toBool(); }));
  QMetaObject::invokeMethod(ToolsScope::shared().jobs(), "remove", Q_ARG(int, 3));  // rotate-logs
  ASSERT_TRUE(pumpUntil([&] { return !programs.crontab().contains("rotate-logs"); }));

  QMetaObject::invokeMethod(ToolsScope::shared().jobs(), "remove", Q_ARG(int, 1));  // fstrim.timer
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.jobs.refusal.ok")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("tools.jobs.refusal.text"))->property("text").toString(),
            QStringLiteral("Timer units must be removed by hand.\nUnit: fstrim.timer"));
  picture(QStringLiteral("tools"), QStringLiteral("jobs-cannot-delete"));
  click(QStringLiteral("tools.jobs.refusal.ok"));

  find(QStringLiteral("tools.jobs.search"))->setProperty("text", QStringLiteral("nothing here"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.jobs.empty")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("jobs-no-match"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A system without the crontab program and without a user bus: the tool lists nothing,
// says what it could not read and which package provides crontab, and counts nothing.
class ToolsPageWithoutCron : public ToolsPage {
 protected:
  void adjust(ToolsServices& services) override {
    auto runner = std::make_shared<testing::RecordedRunner>();
    runner->outcomes.insert(
        QStringLiteral("systemctl"),
        testing::exited(1, {}, QStringLiteral("Failed to connect to bus: No medium found\n")));
    services.runner = runner;
    services.probe = [](const QString& program) { return program != QStringLiteral("crontab"); };
  }
};

TEST_F(ToolsPageWithoutCron, TheScheduledJobsSayWhatTheyCouldNotRead) {
  EXPECT_EQ(find(QStringLiteral("tools/missing/scheduledJobs"))->property("label").toString(),
            QStringLiteral("needs crontab"));
  openTool(QStringLiteral("scheduledJobs"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.jobs.empty")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.jobs.empty"))->property("title").toString(),
            QStringLiteral("No scheduled jobs in the sources that could be read"));
  QQuickItem* unreadable = find(QStringLiteral("tools.jobs.unreadable"));
  ASSERT_NE(unreadable, nullptr);
  EXPECT_EQ(unreadable->property("message").toString(),
            QStringLiteral("The crontab could not be read: crontab is not installed. Install it "
                           "with: sudo apt install cron\nThe systemd timers could not be read: "
                           "Failed to connect to bus: No medium found"));
  EXPECT_EQ(find(QStringLiteral("tools.jobs.filter.1"))->property("semanticLabel").toString(),
            QStringLiteral("Crontab"));
  picture(QStringLiteral("tools"), QStringLiteral("jobs-unreadable"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheEnvironmentComesFromTheLoginShell) {
  testing::FakePrograms programs;
  const QByteArray savedShell = qgetenv("SHELL");
  qputenv("SHELL", QFile::encodeName(programs.loginShell()));
  openTool(QStringLiteral("envVars"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.env.row.PATH")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("tools.env.source")),
            QStringLiteral("Source: Login shell (loginshell)"));
  click(QStringLiteral("tools.env.row.PATH"));
  picture(QStringLiteral("tools"), QStringLiteral("env-list"));
  qputenv("SHELL", folder.filePath(QStringLiteral("no-such-shell")).toUtf8());
  click(QStringLiteral("tools.env.reload"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.env.warning")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("env-fallback"));
  qputenv("SHELL", savedShell);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheKernelModulesListAndOpen) {
  {
    QFile file(folder.filePath(QStringLiteral("modules")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "nvidia 56918016 115 nvidia_modeset, Live 0x0 (POE)\n"
        "ext4 1028096 1 - Live 0x0\n"
        "snd_hda_intel 57344 3 - Live 0x0\n"
        "vboxdrv 634880 2 vboxnetadp, Live 0x0 (OE)\n"
        "btrfs 1916928 0 - Live 0x0\n");
  }
  openTool(QStringLiteral("kernelExtensions"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.kext.list")) != nullptr; }))
      << zt::test::warningText();
  picture(QStringLiteral("tools"), QStringLiteral("kext-list"));
  click(QStringLiteral("tools.kext.row.nvidia"));
  picture(QStringLiteral("tools"), QStringLiteral("kext-details"));
  click(QStringLiteral("tools.kext.filter.2"));
  EXPECT_EQ(find(QStringLiteral("tools.kext.count"))->property("label").toString(),
            QStringLiteral("2"));
  QFile::remove(folder.filePath(QStringLiteral("modules")));
  click(QStringLiteral("tools.kext.filter.0"));
  click(QStringLiteral("tools.kext.rescan"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.kext.empty")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("kext-unavailable"));
  ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("modules"))));
  click(QStringLiteral("tools.kext.rescan"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.kext.error")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("kext-error"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, ThePermissionsEditorReadsEditsAndAppliesThroughThePrompt) {
  const QString path = folder.filePath(QStringLiteral("report.txt"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("quarterly figures\n");
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
  }
  // The item is another user's, so the change goes through the prompt from the start.
  if (::geteuid() != 0) GTEST_SKIP() << "giving the item to another user needs root";
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
  openTool(QStringLiteral("permissionsEditor"));
  ASSERT_NE(find(QStringLiteral("tools.perms.idle")), nullptr) << zt::test::warningText();
  picture(QStringLiteral("tools"), QStringLiteral("perms-idle"));
  chooser.file = path;
  click(QStringLiteral("tools.perms.pickFile"));
  EXPECT_EQ(chooser.prompts.last(), QStringLiteral("Select a file or folder to inspect"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.perms.editor")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(textOf(QStringLiteral("tools.perms.path")), path);
  EXPECT_EQ(textOf(QStringLiteral("tools.perms.octal")), QStringLiteral("644"));
  EXPECT_EQ(textOf(QStringLiteral("tools.perms.symbolic")), QStringLiteral("rw-r--r--"));
  EXPECT_EQ(find(QStringLiteral("tools.perms.footer")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("perms-editor"));

  click(QStringLiteral("tools.perms.bit.64"));  // owner execute
  ASSERT_NE(find(QStringLiteral("tools.perms.footer")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("tools.perms.octal")), QStringLiteral("744"));
  EXPECT_EQ(find(QStringLiteral("tools.perms.recursive")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("perms-unsaved"));
  elevation->answer = {PrivilegedResult::Outcome::canceled, {}};
  click(QStringLiteral("tools.perms.apply"));
  ASSERT_TRUE(pumpUntil([&] { return !desktop->errors.isEmpty(); }));
  EXPECT_EQ(desktop->errors, QStringList{QStringLiteral("Authorization was canceled")});
  EXPECT_EQ(elevation->calls.last(),
            (QStringList{QStringLiteral("/bin/chmod"), QStringLiteral("744"), QStringLiteral("--"),
                         path}));
  EXPECT_NE(find(QStringLiteral("tools.perms.footer")), nullptr);
  click(QStringLiteral("tools.perms.bit.64"));
  EXPECT_EQ(find(QStringLiteral("tools.perms.footer")), nullptr);

  chooser.folder = folder.path();
  click(QStringLiteral("tools.perms.pickFolder"));
  ASSERT_TRUE(pumpUntil([&] {
    QQuickItem* kind = find(QStringLiteral("tools.perms.kind"));
    return kind && kind->property("label").toString() == QStringLiteral("Directory");
  }));
  click(QStringLiteral("tools.perms.bit.2"));
  ASSERT_NE(find(QStringLiteral("tools.perms.recursive")), nullptr);
  picture(QStringLiteral("tools"), QStringLiteral("perms-folder"));
  EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther));
  EXPECT_FALSE(QFileInfo(path).permissions().testFlag(QFileDevice::ExeOwner));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(ToolsPage, TheStartupScriptsListTheAutostartEntriesAndSwitchThem) {
  testing::FakePrograms programs;
  const QString notes = folder.filePath(QStringLiteral("autostart/notes-sync.desktop"));
  QDir().mkpath(folder.filePath(QStringLiteral("autostart")));
  {
    QFile entry(notes);
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        "[Desktop Entry]\nType=Application\nName=Notes Sync\n"
        "Exec=/usr/bin/notes-sync --background\n");
  }
  core->startupItems = {
      {"notes-sync.desktop", "Notes Sync", notes, 1, true, 1, "Runs: notes-sync | Runs at login",
       false},
      {"tray.desktop", "Tray Helper", folder.filePath(QStringLiteral("autostart/tray.desktop")), 1,
       false, 1, "Runs: tray-helper", false}};
  openTool(QStringLiteral("startupScripts"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.startup.list")) != nullptr; }))
      << zt::test::warningText();
  EXPECT_EQ(find(QStringLiteral("tools.startup.count"))->property("label").toString(),
            QStringLiteral("2"));
  picture(QStringLiteral("tools"), QStringLiteral("startup-list"));
  click(QStringLiteral("tools.startup.row.Notes Sync"));
  picture(QStringLiteral("tools"), QStringLiteral("startup-details"));
  click(QStringLiteral("tools.startup.switch.0"));
  ASSERT_TRUE(pumpUntil(
      [&] { return !find(QStringLiteral("tools.startup.switch.0"))->property("value").toBool(); }));
  EXPECT_EQ(core->switches, (QList<std::pair<QString, bool>>{{notes, false}}));
  find(QStringLiteral("tools.startup.search"))->setProperty("text", QStringLiteral("nothing"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("tools.startup.empty")) != nullptr; }));
  picture(QStringLiteral("tools"), QStringLiteral("startup-no-match"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::tools
