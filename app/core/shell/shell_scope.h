#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <memory>

#include "core/router/nav_marks_notifier.h"
#include "core/router/page_stack.h"
#include "core/router/router_notifier.h"
#include "core/shell/ambient_layer_notifier.h"
#include "theme/zm_glyph.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {

class ShellSettings;

// What the window shell shows, for QML: the router, the sidebar's groups and rows with their
// marks, the expanded flag, the ambient layer and the shell's texts. The start sequence
// installs one built on the preference service; until then it runs on settings in memory.
class ShellScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Shell)
  QML_SINGLETON
  // The router.
  Q_PROPERTY(zt::app::RouterNotifier* router READ router CONSTANT)
  // The sidebar's expanded flag.
  Q_PROPERTY(zt::app::SidebarExpandedNotifier* sidebar READ sidebar CONSTANT)
  // The ambient layer switch.
  Q_PROPERTY(zt::app::AmbientLayerNotifier* ambient READ ambient CONSTANT)
  // The pages pushed over the window and the About dialog's request.
  Q_PROPERTY(zt::app::PageStack* pages READ pages CONSTANT)
  // The onboarding page and the About dialog, from the route table.
  Q_PROPERTY(QUrl onboardingPage READ onboardingPage CONSTANT)
  Q_PROPERTY(QUrl aboutDialog READ aboutDialog CONSTANT)
  // Whether the shell is drawn dark; the root binds it to the theme in force.
  Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
  // The sidebar's headed groups with their rows (see shell_texts::sidebarGroups).
  Q_PROPERTY(QVariantList sidebarGroups READ sidebarGroups NOTIFY changed)
  // The rows of the foot group, shown below the scrolling list.
  Q_PROPERTY(QVariantList footRows READ footRows NOTIFY changed)
  // The current page's title and section key.
  Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY changed)
  Q_PROPERTY(QString section READ section NOTIFY changed)
  // The component file of the current page, from the route table.
  Q_PROPERTY(QUrl page READ page NOTIFY changed)
  // The current section's accent for the brightness in force.
  Q_PROPERTY(QColor sectionMarker READ sectionMarker NOTIFY changed)
  // The collapse button's tooltip and icon for the current flag.
  Q_PROPERTY(QString collapseTooltip READ collapseTooltip NOTIFY changed)
  Q_PROPERTY(int collapseIcon READ collapseIcon NOTIFY changed)
  // The title bar's accessible label and the application's name.
  Q_PROPERTY(QString titleBarSemantics READ titleBarSemantics NOTIFY changed)
  Q_PROPERTY(QString appName READ appName CONSTANT)
  // The notice that settings cannot be saved (title, text naming the file, and its close
  // button's label); the text is empty while settings are saved or once it was closed.
  Q_PROPERTY(QString unsavedTitle READ unsavedTitle NOTIFY changed)
  Q_PROPERTY(QString unsavedText READ unsavedText NOTIFY changed)
  Q_PROPERTY(QString unsavedCloseLabel READ unsavedCloseLabel NOTIFY changed)

 public:
  static constexpr int kCollapseIcon = kit::ZmGlyph::ChevronsLeft;
  static constexpr int kExpandIcon = kit::ZmGlyph::ChevronsRight;

  explicit ShellScope(std::shared_ptr<ShellSettings> settings, QObject* parent = nullptr);
  ~ShellScope() override;

  // The scope QML engines are handed; replace it before the first engine reads it.
  static ShellScope& shared();
  static void setShared(std::unique_ptr<ShellScope> scope);
  static ShellScope* create(QQmlEngine* engine, QJSEngine* script);

  RouterNotifier* router() { return &m_router; }
  NavMarksNotifier* marks() { return &m_marks; }
  SidebarExpandedNotifier* sidebar() { return &m_sidebar; }
  AmbientLayerNotifier* ambient() { return &m_ambient; }
  PageStack* pages() { return &m_pages; }
  static QUrl onboardingPage();
  static QUrl aboutDialog();
  bool dark() const { return m_dark; }
  void setDark(bool dark);
  QVariantList sidebarGroups() const;
  QVariantList footRows() const;
  QString pageTitle() const;
  QString section() const { return m_router.pageKey(); }
  QUrl page() const;
  QColor sectionMarker() const;
  QString collapseTooltip() const;
  int collapseIcon() const { return m_sidebar.expanded() ? kCollapseIcon : kExpandIcon; }
  QString titleBarSemantics() const;
  QString appName() const;
  QString unsavedTitle() const;
  QString unsavedText() const;
  QString unsavedCloseLabel() const;
  // Closes the notice for this run; it comes back only at the next start.
  Q_INVOKABLE void closeUnsavedNotice();
  // The settings have just been found unsavable: the notice shows.
  void settingsUnsavable() { emit changed(); }

  // The condition glyph's icon and colour (status colours of `theme`) for a severity.
  Q_INVOKABLE static int conditionIcon(int severity);
  Q_INVOKABLE static QColor conditionColour(QObject* theme, int severity);
  // Whether the sidebar shows its wide content at a width.
  Q_INVOKABLE bool wideAt(double width) const { return m_sidebar.expanded() && width >= 120; }

 signals:
  void changed();

 private:
  std::shared_ptr<ShellSettings> m_settings;
  RouterNotifier m_router;
  NavMarksNotifier m_marks;
  SidebarExpandedNotifier m_sidebar;
  AmbientLayerNotifier m_ambient;
  PageStack m_pages;
  bool m_dark = true;
  bool m_unsavedClosed = false;
};

}  // namespace zt::app
