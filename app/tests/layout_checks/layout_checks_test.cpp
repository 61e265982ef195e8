// The checks every view test runs on what it pictures, each shown a small scene with the
// fault it must catch and the look-alike it must let pass.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "main/app_entry.h"
#include "notifications/notification_hub.h"
#include "support/control_fit.h"
#include "support/page_view_test.h"
#include "support/qt_app.h"
#include "support/text_fit.h"
#include "support/view_driver.h"
#include "theme/zm_motion.h"

namespace zt::test {
namespace {

class LayoutChecks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ensureQtApp();
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
  }
  static void TearDownTestSuite() { kit::ZmMotion::instance()->setAnimationsDisabled(false); }

  // Shows `qml` in a 400 × 300 window.
  QQuickItem* show(const QByteArray& qml) {
    view = std::make_unique<QQuickView>();
    app::prepareEngine(*view->engine());
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport ZmKit\nimport App\n" + qml,
                      QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (!item) return nullptr;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setContent(QUrl(), &component, item);
    view->resize(400, 300);
    view->show();
    pump();
    return item;
  }

  std::unique_ptr<QQuickView> view;
};

struct Scene {
  const char* name;
  QByteArray qml;
  // A piece of the one problem the check must report, or empty when it must report none.
  QString problem;
};

TEST_F(LayoutChecks, CutTextsAreFoundAndElidedOnesPass) {
  const QList<Scene> scenes = {
      {"a one-line text narrower than it needs, no ellipsis",
       "Item { ZmLabel { width: 60; text: 'Erneut scannen und bereinigen' } }", "needs"},
      {"a long path with an ellipsis that keeps its start and tells the rest nowhere",
       "Item { ZmLabel { width: 200; elide: Text.ElideRight;"
       "  text: '/home/ada/.cache/thumbnails/large/0a1b2c3d4e5f.png' } }",
       "no tooltip tells the rest"},
      {"a description cut after its third line",
       "Item { ZmLabel { width: 120; wrapMode: Text.Wrap; maximumLineCount: 3;"
       "  elide: Text.ElideRight;"
       "  text: 'Der meiste Datenmüll; Mail, Cloud-Speicher und die heiklen Kategorien bleiben "
       "außen vor' } }",
       "no tooltip tells the rest"},
      {"a short label cut with an ellipsis",
       "Item { ZmLabel { width: 90; elide: Text.ElideRight; text: 'Limpeza do sistema' } }",
       "short text cut with an ellipsis"},
      {"a package name cut with an ellipsis, whole in its tooltip and to a screen reader",
       "Item { ZmLabel { width: 90; elide: Text.ElideRight; text: 'ImageMagick (color depth=q16)';"
       "  ZmToolTip { text: parent.text } } }",
       ""},
      {"a value in a row whose tooltip and name tell it whole",
       "Item { Item { width: 300; height: 20; Accessible.role: Accessible.ListItem;"
       "  Accessible.name: 'UUID 3f2c1a9e-07b4-4e1a-9c2f-5d8a7b6e1f00';"
       "  ZmToolTip { text: 'UUID 3f2c1a9e-07b4-4e1a-9c2f-5d8a7b6e1f00' }"
       "  ZmLabel { width: 90; elide: Text.ElideMiddle; Accessible.ignored: true;"
       "    text: '3f2c1a9e-07b4-4e1a-9c2f-5d8a7b6e1f00' } } }",
       ""},
      {"a cut value whose tooltip a screen reader never hears",
       "Item { ZmLabel { width: 90; elide: Text.ElideRight; text: 'ImageMagick (color depth=q16)';"
       "  Accessible.ignored: true; ZmToolTip { text: parent.text } } }",
       "short text cut with an ellipsis"},
      {"a cut value whose tooltip says less than the value",
       "Item { ZmLabel { width: 90; elide: Text.ElideRight; text: 'ImageMagick (color depth=q16)';"
       "  ZmToolTip { text: 'ImageMagick' } } }",
       "short text cut with an ellipsis"},
      {"a long name left as a stub",
       "Item { ZmLabel { width: 60; elide: Text.ElideRight;"
       "  text: 'OldRouter-Guest-Network-2.4GHz-Basement-Floor' } }",
       "keeps only"},
      {"a port broken over two lines",
       "Item { ZmLabel { width: 130; wrapMode: Text.WrapAnywhere; font.family: ZmFonts.mono;"
       "  text: '192.168.100.123:50413' } }",
       "breaks inside a word"},
      {"a digest that no line can hold, broken where the line ends",
       "Item { ZmLabel { width: 200; wrapMode: Text.WrapAnywhere; font.family: ZmFonts.mono;"
       "  text: 'cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce' } }",
       ""},
      {"a list joined by commas that no line can hold",
       "Item { ZmLabel { width: 200; wrapMode: Text.WrapAnywhere; font.family: ZmFonts.mono;"
       "  text: 'pch_defines,time_macros,include_file_mtime,include_file_ctime' } }",
       ""},
      {"a path list broken inside a folder's name",
       "Item { ZmLabel { width: 200; wrapMode: Text.WrapAnywhere; font.family: ZmFonts.mono;"
       "  text: '/usr/local/share:/usr/share:/var/lib/flatpak/exports/share' } }",
       "breaks inside a word"},
      {"a word broken in a narrow column",
       "Item { ZmLabel { width: 60; wrapMode: Text.Wrap; text: 'nada é selecionado por si' } }",
       "breaks inside a word"},
      {"a path wrapped after its slashes",
       "Item { ZmLabel { width: 200; wrapMode: Text.Wrap; font.family: ZmFonts.mono;"
       "  text: '/home/ada-lovelace/.local/share/zelmor_tarvo/app_logs' } }",
       ""},
      {"a selectable path wrapped inside a name",
       "Item { TextEdit { width: 200; wrapMode: TextEdit.WrapAnywhere; font.family: ZmFonts.mono;"
       "  text: '/home/ada-lovelace/.local/share/zelmor_tarvo/app_logs' } }",
       "breaks inside a word"},
      {"a text cut by a box that clips",
       "Item { Item { width: 50; height: 30; clip: true;"
       "  ZmLabel { text: 'Herkunft des Elements' } } }",
       "cut by its box"},
      {"a text running past the window's right edge",
       "Item { ZmLabel { x: 340; text: 'Cache do navegador' } }", "runs past the window"},
      {"a text below the window's bottom edge", "Item { ZmLabel { y: 290; text: 'Encontrado' } }",
       "runs past the window"},
      {"a text cut at the bottom of a box that clips",
       "Item { Item { width: 300; height: 10; clip: true; ZmLabel { text: 'Profundidade' } } }",
       "cut by its box"},
      {"a text at the bottom of a list that scrolls",
       "Item { Flickable { width: 300; height: 10; contentHeight: 100; clip: true;"
       "  ZmLabel { text: 'Profundidade' } } }",
       ""},
      {"a tab shown in part at the edge of a strip that scrolls",
       "Item { Flickable { width: 120; height: 40; contentWidth: 400; contentX: 60; clip: true;"
       "  Item { x: 100; width: 160; height: 40; Accessible.role: Accessible.PageTab;"
       "    ZmLabel { text: 'Festplattendienstprogramm' } } } }",
       "tab shown in part"},
      {"a row of a list scrolled partly out of sight",
       "Item { Flickable { width: 120; height: 40; contentWidth: 400; contentX: 60; clip: true;"
       "  ZmLabel { x: 100; text: 'Festplattendienstprogramm' } } }",
       ""},
      {"two texts drawn over each other",
       "Item { ZmLabel { text: 'Daten' } ZmLabel { x: 10; text: 'Sicherheit' } }", "runs into"},
      {"a text wholly below the window's edge", "Item { ZmLabel { y: 320; text: 'Ordner' } }",
       "lies past the window's edge"},
      {"a chip below the edge of a panel that clips and does not scroll",
       "Item { Item { width: 300; height: 40; clip: true; ZmLabel { y: 60; text: 'Ordner' } } }",
       "lies outside its box"},
      {"the rows of a list squeezed to no room under a tall header",
       "Item { Column { id: head; width: 300; Item { width: 300; height: 320 } }"
       "  ListView { objectName: 'files'; anchors.top: head.bottom; anchors.bottom: parent.bottom;"
       "    width: 300; clip: true; model: 1;"
       "    delegate: ZmLabel { required property int index; text: 'setup-' + index + '.iso' } } }",
       "lies in files, which has no room"},
      {"a row beyond what its list scrolls to",
       "Item { Flickable { objectName: 'list'; width: 300; height: 40; contentHeight: 80;"
       "  clip: true; ZmLabel { y: 200; text: 'Pastas' } } }",
       "lies beyond what list scrolls to"},
      {"a row below a list that does not scroll",
       "Item { Flickable { objectName: 'list'; width: 300; height: 40; contentHeight: 400;"
       "  interactive: false; clip: true; ZmLabel { y: 200; text: 'Pastas' } } }",
       "lies in list, which does not scroll"},
      {"a row scrolled out of sight in a list that scrolls",
       "Item { Flickable { width: 300; height: 40; contentHeight: 400; clip: true;"
       "  ZmLabel { y: 200; text: 'Pastas' } } }",
       ""},
      {"a text out of sight in a list, cut with an ellipsis that no tooltip tells",
       "Item { Flickable { width: 300; height: 40; contentHeight: 400; clip: true;"
       "  ZmLabel { y: 200; width: 150; elide: Text.ElideRight;"
       "    text: 'Pacotes transferidos de que o sistema já não precisa' } } }",
       "no tooltip tells the rest"},
  };
  for (const Scene& scene : scenes) {
    QQuickItem* root = show(scene.qml);
    ASSERT_TRUE(root) << scene.name;
    const QStringList found = cutTexts(root, view->width());
    if (scene.problem.isEmpty()) {
      EXPECT_TRUE(found.isEmpty()) << scene.name << ": " << found.join(';').toStdString();
    } else {
      ASSERT_EQ(found.size(), 1) << scene.name << ": " << found.join(';').toStdString();
      EXPECT_TRUE(found.first().contains(scene.problem)) << scene.name;
    }
  }
}

TEST_F(LayoutChecks, MisplacedControlsAreFound) {
  const QList<Scene> scenes = {
      {"a button below the window's edge",
       "Item { TarvoButton { objectName: 'clean'; y: 290; text: 'Clean' } }",
       "runs past the window"},
      {"a button drawn below its bar",
       "Item { Rectangle { width: 300; height: 40;"
       "  TarvoButton { objectName: 'clean'; y: 44; text: 'Clean' } } }",
       "runs out of its box"},
      {"a button wrapped out of a bar that clips",
       "Item { Item { width: 300; height: 40; clip: true;"
       "  TarvoButton { objectName: 'clean'; y: 44; text: 'Clean' } } }",
       "cut by its box"},
      {"an arrow over the first tab",
       "Item { TarvoButton { objectName: 'tab'; text: 'Overview' }"
       "  MouseArea { width: 32; height: 32; cursorShape: Qt.PointingHandCursor } }",
       "overlaps"},
      {"a scroll bar over a card's chevron",
       "Item { ZmIcon { x: 384; glyph: ZmGlyph.ChevronRight }"
       "  ZmScrollBar { x: 390; width: 10; height: 300; size: 0.5; policy: ScrollBar.AlwaysOn } }",
       "zm-scroll-bar covers"},
      {"a scroll bar over the empty end of a row passes",
       "Item { Item { width: 400; height: 40; activeFocusOnTab: true;"
       "    ZmLabel { x: 8; text: 'Cache' } ZmLabel { x: 300; width: 80; text: '700 MB';"
       "      horizontalAlignment: Text.AlignRight } }"
       "  ZmScrollBar { x: 390; width: 10; height: 300; size: 0.5; policy: ScrollBar.AlwaysOn } }",
       ""},
      {"a button scrolled partly out of its list passes",
       "Flickable { width: 400; height: 100; contentHeight: 400; contentY: 10; clip: true;"
       "  TarvoButton { objectName: 'first'; text: 'First' } }",
       ""},
      {"a button below a list's end",
       "Item { Flickable { objectName: 'list'; width: 300; height: 100; contentHeight: 120;"
       "  TarvoButton { objectName: 'row'; y: 200; text: 'Row' } } }",
       "lies beyond what list scrolls to"},
      {"a button in a list squeezed to no room",
       "Item { Flickable { objectName: 'list'; y: 10; width: 300; height: -20;"
       "  contentHeight: 200; TarvoButton { objectName: 'row'; text: 'Row' } } }",
       "lies in list, which has no room"},
      {"a button inside a clickable row passes",
       "Item { Item { width: 300; height: 40; activeFocusOnTab: true;"
       "  TarvoCheckbox { x: 8; y: 8; label: 'Logs' } } }",
       ""},
  };
  for (const Scene& scene : scenes) {
    QQuickItem* root = show(scene.qml);
    ASSERT_TRUE(root) << scene.name;
    const QStringList found = misplacedControls(root);
    if (scene.problem.isEmpty()) {
      EXPECT_TRUE(found.isEmpty()) << scene.name << ": " << found.join(';').toStdString();
    } else {
      ASSERT_EQ(found.size(), 1) << scene.name << ": " << found.join(';').toStdString();
      EXPECT_TRUE(found.first().contains(scene.problem))
          << scene.name << ": " << found.first().toStdString();
    }
  }
}

// A click on a row in a list: the list may not jump from under the pointer, while a row that
// changes on the click (a button that turns into a progress line) may.
TEST_F(LayoutChecks, AListThatJumpsOnAClickIsFound) {
  const QString list = QStringLiteral(
      "Item { Flickable { id: list; width: 300; height: 200; contentHeight: 600; contentY: 300;"
      "  TarvoButton { objectName: 'row'; y: 380; text: 'Row'; onClicked: %1 } } }");
  const QList<Scene> scenes = {
      {"a list thrown back to its top", list.arg("list.contentY = 0").toUtf8(), "its list jumped"},
      {"a list rebuilt at its top, the row made again",
       "Item { Flickable { id: list; width: 300; height: 200; contentHeight: 600; contentY: 300;"
       "  function rebuild() { contentY = 0; rows.model = 0; rows.model = 1 }"
       "  Repeater { id: rows; model: 1; TarvoButton { objectName: 'row'; y: 380; text: 'Row';"
       "    onClicked: list.rebuild() } } } }",
       "went from under the pointer"},
      {"a row that moves down as it changes", list.arg("y = 450").toUtf8(), ""},
      {"a list that stays", list.arg("text = 'Rows'").toUtf8(), ""},
  };
  for (const Scene& scene : scenes) {
    QQuickItem* root = show(scene.qml);
    ASSERT_TRUE(root) << scene.name;
    QQuickItem* row = findItem(root, QStringLiteral("row"), true);
    ASSERT_TRUE(row) << scene.name;
    if (scene.problem.isEmpty()) {
      clickWithMouse(*view, row, QStringLiteral("row"));
    } else {
      EXPECT_NONFATAL_FAILURE(clickWithMouse(*view, row, QStringLiteral("row")),
                              scene.problem.toStdString());
    }
  }
}

// The toast check looks at where a toast shows, not at how it was placed: a layer pinned in
// the corner shows whether a toast there covers a control.
TEST_F(LayoutChecks, AToastOverAReachableControlIsFound) {
  const QByteArray pinned =
      "  Item { id: corner; objectName: 'corner'; anchors.right: parent.right;"
      "    anchors.bottom: parent.bottom; width: 200; height: 80;"
      "    ZmNotificationToast { width: 200; notification: NotificationHub.toasts[0] } } }";
  const QList<Scene> scenes = {
      {"over an enabled button",
       "Item { TarvoButton { objectName: 'shred'; x: 300; y: 260; text: 'Shred' }" + pinned,
       "covers shred \"Shred\""},
      {"over a dialog's button",
       "Item { Timer { running: true; interval: 0; onTriggered: dialog.open() }"
       "  TarvoDialog { id: dialog;"
       "  Item { implicitWidth: 380; implicitHeight: 280; TarvoButton { objectName: 'ok';"
       "    anchors.right: parent.right; anchors.bottom: parent.bottom; text: 'Move' } } }" +
           pinned,
       "covers ok \"Move\""},
      {"over a disabled button",
       "Item { TarvoButton { x: 300; y: 260; text: 'Shred'; enabled: false }" + pinned, ""},
      {"over a page's button under a dialog's dimming",
       "Item { TarvoButton { x: 300; y: 260; text: 'Shred' }"
       "  Timer { running: true; interval: 0; onTriggered: dialog.open() }"
       "  TarvoDialog { id: dialog;"
       "    Item { implicitWidth: 100; implicitHeight: 60 } }" +
           pinned,
       ""},
  };
  kit::NotificationHub* hub = kit::NotificationHub::instance();
  kit::ZmNotification* toast =
      hub->postText(QStringLiteral("Not added"), kit::ZmNotificationSeverity::Warning);
  for (const Scene& scene : scenes) {
    QQuickItem* root = show(scene.qml);
    ASSERT_TRUE(root) << scene.name;
    pump();
    const QStringList found = toastsOverControls(*view);
    if (scene.problem.isEmpty()) {
      EXPECT_TRUE(found.isEmpty()) << scene.name << ": " << found.join(';').toStdString();
    } else {
      ASSERT_FALSE(found.isEmpty()) << scene.name;
      EXPECT_TRUE(found.join(';').contains(scene.problem))
          << scene.name << ": " << found.join(';').toStdString();
    }
  }
  hub->dismissToast(toast);
}

}  // namespace
}  // namespace zt::test
