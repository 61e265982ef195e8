// The new controls driven through the keyboard and pointer in an offscreen window: each asks
// its owner, never changes itself, and a disabled control ignores everything.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/theme/animated_theme.h"
#include "main/app_entry.h"
#include "notifications/notification_hub.h"
#include "support/control_fit.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "theme/zm_motion.h"

namespace zt::app {
namespace {

class ControlInteraction : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }

  // Shows `qml` (one control) in a window and gives it keyboard focus.
  QQuickItem* show(const QByteArray& qml) {
    prepareEngine(*view.engine());
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport ZmKit\nimport App\n" + qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (!item) return nullptr;
    view.setContent(QUrl(), &component, item);
    view.resize(320, 120);
    view.show();
    item->forceActiveFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    return item;
  }

  QQuickView view;
};

TEST_F(ControlInteraction, CheckboxAsksToTickAPartialBoxAndNeverFlipsItself) {
  QQuickItem* box = show("TarvoCheckbox { x: 20; y: 20; partial: true; label: \"Logs\" }");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->objectName(), QStringLiteral("tarvo-checkbox"));
  QSignalSpy toggled(box, SIGNAL(toggled(bool)));
  QTest::keyClick(&view, Qt::Key_Space);
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_TRUE(toggled.at(0).at(0).toBool());
  EXPECT_TRUE(box->property("partial").toBool());  // the owner did not answer
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(29, 29));
  EXPECT_EQ(toggled.count(), 2);
}

TEST_F(ControlInteraction, DisabledChipIgnoresKeysAndClicksAndTakesNoTabFocus) {
  QQuickItem* chip = show("TarvoChip { x: 20; y: 20; label: \"Size\"; enabled: false }");
  ASSERT_TRUE(chip);
  EXPECT_FALSE(chip->activeFocusOnTab());
  QSignalSpy tapped(chip, SIGNAL(tapped()));
  QTest::keyClick(&view, Qt::Key_Return);
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(tapped.count(), 0);
}

TEST_F(ControlInteraction, RadioAsksOnceForEnterAndIgnoresRepeats) {
  QQuickItem* radio = show("TarvoRadio { x: 20; y: 20; label: \"Dark\" }");
  ASSERT_TRUE(radio);
  QSignalSpy chosen(radio, SIGNAL(chosen()));
  QTest::keyClick(&view, Qt::Key_Return);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(&view, &repeat);
  EXPECT_EQ(chosen.count(), 1);
}

TEST_F(ControlInteraction, SliderStepsByKeysAndFollowsThePointer) {
  QQuickItem* slider =
      show("TarvoSlider { x: 10; y: 10; width: 206; from: 1; to: 30; stepSize: 1; value: 5 }");
  ASSERT_TRUE(slider);
  QSignalSpy moved(slider, SIGNAL(moved(double)));
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_End);
  ASSERT_EQ(moved.count(), 2);
  EXPECT_DOUBLE_EQ(moved.at(0).at(0).toDouble(), 6);
  EXPECT_DOUBLE_EQ(moved.at(1).at(0).toDouble(), 30);
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10 + 103, 20));
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(10 + 103, 20));
  ASSERT_EQ(moved.count(), 3);
  EXPECT_DOUBLE_EQ(moved.at(2).at(0).toDouble(), 16);
  EXPECT_DOUBLE_EQ(slider->property("value").toDouble(), 5);
}

TEST_F(ControlInteraction, SegmentedControlMovesWithArrowsOverDisabledSegments) {
  QQuickItem* control = show(
      "TarvoSegmentedControl { x: 10; y: 10; value: 0; segments: [ { value: 0, label: \"Quick\" }, "
      "{ value: 1, label: \"Standard\", enabled: false }, { value: 2, label: \"Deep\" } ] }");
  ASSERT_TRUE(control);
  QSignalSpy chosen(control, SIGNAL(chosen(QVariant)));
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Left);  // already at the start
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
}

TEST_F(ControlInteraction, TextFieldOutlineFollowsFocusAndError) {
  QQuickItem* field = show("TarvoTextField { x: 10; y: 10; placeholderText: \"192.168.1.0/24\" }");
  ASSERT_TRUE(field);
  auto* background = field->property("background").value<QQuickItem*>();
  ASSERT_TRUE(background);
  for (char ch : QByteArray("10.0")) QTest::keyClick(&view, ch);
  EXPECT_EQ(field->property("text").toString(), QStringLiteral("10.0"));
  QObject* border = background->property("border").value<QObject*>();
  ASSERT_TRUE(border);
  const QColor focused = border->property("color").value<QColor>();
  field->setProperty("errorText", QStringLiteral("Not an address range"));
  QCoreApplication::processEvents();
  const QColor error = border->property("color").value<QColor>();
  EXPECT_NE(focused, error);
  EXPECT_NE(focused.alpha(), 0);
  auto* errorLabel = field->findChild<QQuickItem*>(QStringLiteral("tarvo-text-field-error"));
  ASSERT_TRUE(errorLabel);
  EXPECT_TRUE(errorLabel->isVisible());
}

TEST_F(ControlInteraction, ControlsFollowTheCrossFadeFrameByFrame) {
  QQuickItem* root = show(
      "Item { width: 100; height: 40; Zm.theme: fade\n"
      "  AnimatedTheme { id: fade; objectName: \"fade\"; target: TarvoTheme.dark }\n"
      "  TarvoSwitch { x: 10; y: 10 } }");
  ASSERT_TRUE(root);
  auto* fade = root->findChild<AnimatedTheme*>(QStringLiteral("fade"));
  // The thumb changes colour without an animation of its own.
  auto* thumb = root->findChild<QQuickItem*>(QStringLiteral("tarvo-switch-thumb"));
  ASSERT_TRUE(fade && thumb);
  const QColor darkThumb = thumb->property("color").value<QColor>();
  EXPECT_EQ(darkThumb, fade->components().switchThumbOff);
  fade->setTarget(tarvo_theme::of(false, QString()));
  fade->animation().setCurrentTime(100);
  const QColor halfway = thumb->property("color").value<QColor>();
  EXPECT_EQ(halfway, fade->components().switchThumbOff);
  EXPECT_NE(halfway, darkThumb);
  fade->animation().setCurrentTime(200);
  EXPECT_EQ(thumb->property("color").value<QColor>(),
            tarvo_theme::of(false, QString())->components().switchThumbOff);
}

// Escape closes a dialog without a result, whatever its content and wherever inside it the
// keyboard focus is.
TEST_F(ControlInteraction, EveryDialogClosesOnEscape) {
  const QList<std::pair<const char*, QByteArray>> bodies = {
      {"plain content", "Rectangle { implicitWidth: 200; implicitHeight: 80 }"},
      {"a kit dialog with its own close",
       "ZmDialog { implicitWidth: width; implicitHeight: height; initialWidth: 300;"
       "  initialHeight: 160; title: 'Check'; onCloseRequested: dialog.finish(undefined) }"},
      {"a focused field",
       "Rectangle { implicitWidth: 200; implicitHeight: 80;"
       "  TarvoTextField { width: 160; focus: true } }"},
      {"a focused button",
       "Rectangle { implicitWidth: 200; implicitHeight: 80;"
       "  TarvoButton { text: 'Go'; focus: true } }"},
  };
  for (const auto& [name, body] : bodies) {
    QQuickItem* root = show(
        "Item { width: 420; height: 300; property alias dialog: dialog;"
        "  TarvoButton { text: 'Open'; focus: true }"
        "  TarvoDialog { id: dialog; " +
        body + " } }");
    ASSERT_TRUE(root) << name;
    view.resize(420, 300);
    auto* dialog = root->property("dialog").value<QObject*>();
    ASSERT_TRUE(dialog) << name;
    QSignalSpy finished(dialog, SIGNAL(finished(QVariant)));
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(test::pumpUntil([&] { return dialog->property("opened").toBool(); })) << name;
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(test::pumpUntil([&] { return !dialog->property("visible").toBool(); })) << name;
    EXPECT_EQ(finished.count(), 1) << name;
  }
}

// A dialog takes the theme of the place it was declared in, light or dark, for what it
// reads itself (its own properties, its box and barrier) as for its content.
TEST_F(ControlInteraction, ADialogFollowsTheThemeOfWhereItWasDeclared) {
  for (const bool dark : {false, true}) {
    QQuickItem* root =
        show(QByteArray("Item { width: 420; height: 300;") +
             (dark ? " Zm.theme: TarvoTheme.dark;" : " Zm.theme: TarvoTheme.light;") +
             " property alias dialog: dialog;"
             " TarvoDialog { id: dialog; readonly property color ink: Zm.theme.surfaces.ink;"
             "  Rectangle { objectName: 'body'; implicitWidth: 200;"
             "   implicitHeight: 80; color: Zm.theme.surfaces.ink } } }");
    ASSERT_TRUE(root);
    auto* dialog = root->property("dialog").value<QObject*>();
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(test::pumpUntil([&] { return dialog->property("opened").toBool(); }));
    const QColor ink = TarvoSurfaces::of(dark).ink;
    EXPECT_EQ(dialog->property("ink").value<QColor>(), ink) << dark;
    QQuickItem* body = test::findItem(view.contentItem(), QStringLiteral("body"), true);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->property("color").value<QColor>(), ink) << dark;
    QMetaObject::invokeMethod(dialog, "close");
    ASSERT_TRUE(test::pumpUntil([&] { return !dialog->property("visible").toBool(); }));
  }
}

// A toast keeps clear of every control the user can reach: a page's button, a dialog's
// while the dialog is open (what lies under its dimming cannot be pressed); a disabled button
// is no obstacle, and once the button in the corner goes the toast goes back there.
TEST_F(ControlInteraction, ToastsStandClearOfEveryReachableControl) {
  QQuickItem* root = show(
      "Item { width: 900; height: 600; property alias save: save; property alias dialog: dialog;"
      "  TarvoButton { id: save; objectName: 'save'; text: 'Save'; x: 700; y: 540 }"
      "  TarvoButton { objectName: 'off'; text: 'Off'; enabled: false; x: 500; y: 500 }"
      "  TarvoDialog { id: dialog; Item { implicitWidth: 860; implicitHeight: 560;"
      "    TarvoButton { objectName: 'ok'; text: 'Move to Trash'; anchors.right: parent.right;"
      "      anchors.bottom: parent.bottom; anchors.margins: 16 } } }"
      "  NotificationToastLayer { objectName: 'toasts' } }");
  ASSERT_TRUE(root);
  view.resize(900, 600);
  test::pump();
  kit::NotificationHub* hub = kit::NotificationHub::instance();
  kit::ZmNotification* toast =
      hub->postText(QStringLiteral("Scan complete"), kit::ZmNotificationSeverity::Success);
  QQuickItem* card = nullptr;
  ASSERT_TRUE(test::pumpUntil([&] {
    card = test::findItem(view.contentItem(), QStringLiteral("zm-toast-card"), true);
    return card && card->height() > 0;
  }));
  test::pump();
  const auto shown = [&] {
    return card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
  };
  const auto clearOf = [&](const char* name) {
    QQuickItem* control = test::findItem(view.contentItem(), QLatin1String(name), true);
    const QRectF rect = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
    return !shown().intersects(rect.adjusted(-8, -8, 8, 8));
  };
  EXPECT_TRUE(clearOf("save"));
  EXPECT_TRUE(test::toastsOverControls(view).isEmpty());

  root->property("save").value<QQuickItem*>()->setVisible(false);
  EXPECT_TRUE(test::pumpUntil([&] { return shown().bottom() == 600 - hub->bottomOffset(); }))
      << "back in the corner, over the disabled button";
  EXPECT_EQ(shown().right(), 900 - 16);

  QObject* dialog = root->property("dialog").value<QObject*>();
  QMetaObject::invokeMethod(dialog, "open");
  ASSERT_TRUE(test::pumpUntil([&] { return dialog->property("opened").toBool(); }));
  EXPECT_TRUE(test::pumpUntil([&] { return clearOf("ok"); })) << "clear of the dialog's button";
  EXPECT_TRUE(test::toastsOverControls(view).isEmpty())
      << test::toastsOverControls(view).join(QLatin1Char('\n')).toStdString();
  QMetaObject::invokeMethod(dialog, "close");
  hub->dismissToast(toast);
}

// The indicator slides to a newly chosen tab when the bar was made with animations on, and
// jumps when it was made with them off, whatever the setting says later.
TEST_F(ControlInteraction, TabIndicatorSlidesOnlyWhenTheBarWasMadeWithAnimations) {
  const QByteArray bar =
      "SectionTabBar { width: 300; tabs: [{key: 'a', label: 'One'}, {key: 'b', label: 'Two'}] }";
  for (const bool reduced : {false, true}) {
    kit::ZmMotion::instance()->setAnimationsDisabled(reduced);
    QQuickItem* root = show(bar);
    ASSERT_TRUE(root);
    kit::ZmMotion::instance()->setAnimationsDisabled(!reduced);
    test::pump();
    QQuickItem* indicator = test::findItem(root, QStringLiteral("section-tab-indicator"));
    QQuickItem* second = test::findItem(root, QStringLiteral("section-tab-b"));
    ASSERT_TRUE(indicator && second);
    EXPECT_EQ(indicator->x(), 0);
    root->setProperty("currentIndex", 1);
    QCoreApplication::processEvents();
    if (reduced) {
      EXPECT_EQ(indicator->x(), second->x()) << "jumps";
    } else {
      EXPECT_LT(indicator->x(), second->x()) << "slides";
      EXPECT_TRUE(test::pumpUntil([&] { return indicator->x() == second->x(); }));
    }
    EXPECT_EQ(indicator->width(), second->width());
  }
  kit::ZmMotion::instance()->setAnimationsDisabled(false);
}

// A tab bar too narrow for its tabs scrolls; whichever way a tab is chosen, or reached with
// the keyboard, it ends up whole in view and clear of the arrows.
TEST_F(ControlInteraction, TabBarBringsTheChosenOrFocusedTabWholeIntoView) {
  QQuickItem* bar = show(
      "SectionTabBar { width: 300; tabs: ["
      "  {key: 'overview', label: 'Overview'}, {key: 'processes', label: 'Processes'},"
      "  {key: 'background', label: 'Background Apps'}, {key: 'battery', label: 'Battery'},"
      "  {key: 'disks', label: 'Disk Health'}, {key: 'gpu', label: 'Graphics'}] }");
  ASSERT_TRUE(bar);
  view.resize(300, 60);
  test::pump();
  ASSERT_TRUE(bar->property("scrolls").toBool());
  const QStringList keys{"overview", "processes", "background", "battery", "disks", "gpu"};
  auto tab = [&](int index) {
    return test::findItem(bar, QStringLiteral("section-tab-") + keys.at(index));
  };
  auto left = [&](int index) { return tab(index)->mapToItem(bar, QPointF(0, 0)).x(); };
  auto arrow = [&](const char* name) { return test::findItem(bar, QLatin1String(name), true); };
  auto underAnArrow = [&](int index) {
    const QRectF shown = tab(index)->mapRectToItem(bar, QRectF(0, 0, tab(index)->width(), 1));
    for (const char* name : {"section-tab-before", "section-tab-after"}) {
      QQuickItem* end = arrow(name);
      if (end && end->mapRectToItem(bar, QRectF(0, 0, end->width(), 1)).intersects(shown)) {
        return true;
      }
    }
    return false;
  };
  auto whole = [&](int index) {
    return left(index) >= -0.5 && left(index) + tab(index)->width() <= bar->width() + 0.5 &&
           !underAnArrow(index);
  };
  for (int i = 0; i < keys.size(); ++i) ASSERT_TRUE(tab(i)) << i;
  ASSERT_FALSE(whole(4));

  // Set by the page.
  bar->setProperty("currentIndex", 4);
  ASSERT_TRUE(test::pumpUntil([&] { return whole(4); }));
  bar->setProperty("currentIndex", 0);
  ASSERT_TRUE(test::pumpUntil([&] { return whole(0); }));

  // An arrow shows where more tabs lie; clicking it scrolls that way.
  EXPECT_EQ(arrow("section-tab-before"), nullptr);
  ASSERT_NE(arrow("section-tab-after"), nullptr);
  const double before = left(0);
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(int(bar->width()) - 8, 20));
  ASSERT_TRUE(test::pumpUntil([&] { return left(0) < before; }));
  EXPECT_EQ(bar->property("currentIndex").toInt(), 0);
  EXPECT_NE(arrow("section-tab-before"), nullptr);
  bar->setProperty("currentIndex", 1);
  bar->setProperty("currentIndex", 0);
  ASSERT_TRUE(test::pumpUntil([&] { return whole(0); }));

  // Clicked where it shows only in part, beside the arrow.
  int cut = -1;
  for (int i = 0; i < keys.size() && cut < 0; ++i) {
    if (left(i) < bar->width() - 48 && !whole(i)) cut = i;
  }
  ASSERT_GE(cut, 0);
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(int(left(cut)) + 6, 20));
  EXPECT_EQ(bar->property("currentIndex").toInt(), cut);
  EXPECT_TRUE(test::pumpUntil([&] { return whole(cut); }));

  // Reached with Tab and chosen with Return.
  tab(0)->forceActiveFocus(Qt::TabFocusReason);
  for (int i = 1; i < keys.size(); ++i) {
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_TRUE(tab(i)->hasActiveFocus()) << i;
    EXPECT_TRUE(test::pumpUntil([&] { return whole(i); })) << i;
  }
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(bar->property("currentIndex").toInt(), 5);

  // Wide enough again: nothing stays scrolled away.
  bar->setWidth(1400);
  view.resize(1400, 60);
  EXPECT_TRUE(test::pumpUntil([&] { return !bar->property("scrolls").toBool() && left(0) == 0; }));
  EXPECT_TRUE(whole(5));
}

// Near the window's bottom edge the list still opens whole inside the window, and a keyboard
// user moves through it from the chosen item, chooses, and is back on the drop-down.
TEST_F(ControlInteraction, DropdownListStaysInTheWindowAndFollowsTheKeyboard) {
  QQuickItem* dropdown = show(
      "TarvoDropdown { x: 20; y: 300; value: 'es'; items: ["
      "  {value: 'system', label: 'System'}, {value: 'es', label: 'Español'},"
      "  {value: 'en', label: 'English'}, {value: 'fr', label: 'Français'},"
      "  {value: 'de', label: 'Deutsch'}, {value: 'nl', label: 'Nederlands'},"
      "  {value: 'pt', label: 'Português'}] }");
  ASSERT_TRUE(dropdown);
  view.resize(320, 360);
  test::pump();
  auto* menu = dropdown->findChild<QObject*>(QStringLiteral("tarvo-dropdown-menu"));
  ASSERT_TRUE(menu);
  QSignalSpy chosen(dropdown, SIGNAL(chosen(QVariant)));
  auto entry = [&](int index) {
    return test::findItem(view.contentItem(), QStringLiteral("tarvo-dropdown-item-%1").arg(index));
  };

  QTest::keyClick(&view, Qt::Key_Space);
  ASSERT_TRUE(test::pumpUntil([&] { return menu->property("opened").toBool(); }));
  const QPointF top =
      dropdown->mapToScene(QPointF(menu->property("x").toReal(), menu->property("y").toReal()));
  EXPECT_GE(top.y(), 0);
  EXPECT_LE(top.y() + menu->property("height").toReal(), view.height());
  ASSERT_TRUE(entry(6));
  EXPECT_LE(entry(6)->mapToScene(QPointF(0, entry(6)->height())).y(), view.height());

  ASSERT_TRUE(entry(1) && entry(1)->hasActiveFocus());
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down})
    QTest::keyClick(&view, key);
  EXPECT_TRUE(entry(3)->hasActiveFocus());
  QTest::keyClick(&view, Qt::Key_Return);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("fr"));
  EXPECT_TRUE(test::pumpUntil([&] { return !menu->property("visible").toBool(); }));
  EXPECT_TRUE(dropdown->hasActiveFocus());
}

// A menu is as wide as its longest entry asks, stays inside the window when opened near its
// edge, and an entry longer than a menu may be wraps inside it rather than being cut.
TEST_F(ControlInteraction, MenuEntriesShowWhole) {
  QQuickItem* host = show(
      "Item { width: 900; height: 600\n"
      "  property alias menu: menu\n"
      "  Item { x: 820; y: 40; width: 60; height: 30\n"
      "    TarvoMenu { id: menu; y: 34; items: [{label: \"Beenden (SIGTERM)\"},\n"
      "      {label: \"Sofort beenden (SIGKILL) und alle untergeordneten Prozesse\"}] } }\n"
      "  TarvoMenu { objectName: \"long\"; items: [{label: \"In den Papierkorb legen — \" +\n"
      "    \"Dieser Ordner gehört zum System und wird nicht verschoben, auch nicht auf Wunsch\"}] "
      "}\n"
      "}");
  ASSERT_TRUE(host);
  view.resize(900, 600);
  for (const char* name : {"menu", "long"}) {
    auto* menu = QByteArray(name) == "menu" ? host->property("menu").value<QObject*>()
                                            : host->findChild<QObject*>(QStringLiteral("long"));
    ASSERT_TRUE(menu) << name;
    QMetaObject::invokeMethod(menu, "open");
    ASSERT_TRUE(test::pumpUntil([&] { return menu->property("opened").toBool(); })) << name;
    QList<QQuickItem*> labels;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (item->inherits("QQuickText") && item->parentItem()->parentItem()->objectName().startsWith(
                                              QLatin1String("tarvo-menu-item-"))) {
        labels << item;
      }
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(view.contentItem());
    EXPECT_GE(labels.size(), 1) << name;
    for (QQuickItem* label : labels) {
      if (label->property("text").toString().isEmpty()) continue;
      const bool wraps = label->property("lineCount").toInt() > 1;
      EXPECT_TRUE(wraps || label->width() + 1 >= label->implicitWidth())
          << label->property("text").toString().toStdString();
      const QQuickItem* entry = label->parentItem()->parentItem();
      EXPECT_LE(label->mapToScene(QPointF(label->width(), 0)).x(),
                entry->mapToScene(QPointF(entry->width(), 0)).x())
          << label->property("text").toString().toStdString();
      EXPECT_LE(entry->mapToScene(QPointF(entry->width(), 0)).x(), view.width());
    }
    QMetaObject::invokeMethod(menu, "close");
    test::pump();
  }
}

}  // namespace
}  // namespace zt::app
