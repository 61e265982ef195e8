#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>

#include "features/cleaner/presenters/browser_views.h"
#include "features/cleaner/state/browser_clean_notifier.h"

namespace zt::app::cleaner {

// What the Browsers tab shows and the actions of its controls.
class BrowsersTabModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  Q_PROPERTY(zt::app::cleaner::BrowsersTabView view READ view NOTIFY changed)
  // The confirmation prepared by prepareClean().
  Q_PROPERTY(
      zt::app::cleaner::TabConfirmView confirmation READ confirmation NOTIFY confirmationChanged)

 public:
  using Context = std::function<ViewContext()>;

  // `deleteToTrash` reads the stored choice when a confirmation is worded (to the Trash when
  // absent).
  BrowsersTabModel(BrowserCleanNotifier& browsers, std::function<bool()> deleteToTrash,
                   Context context, QObject* parent = nullptr);

  BrowsersTabView view() const { return browsersTabView(browsers_.state(), context_()); }
  TabConfirmView confirmation() const { return confirmation_; }

  // The tab's first frame: scans once when there is no data and no scan runs.
  Q_INVOKABLE void opened();
  Q_INVOKABLE void scan() { browsers_.scan(); }
  // The header's button: selects everything, or nothing once anything is selected.
  Q_INVOKABLE void toggleSelectAll();
  Q_INVOKABLE void toggleBrowser(int browser);
  Q_INVOKABLE void toggleItem(const QString& key) { browsers_.toggleItem(key); }
  // Words the confirmation with the selection of this moment.
  Q_INVOKABLE void prepareClean();
  Q_INVOKABLE void confirmClean() { browsers_.cleanSelected(); }
  Q_INVOKABLE int columns(double width) const { return browserColumns(width); }

 signals:
  void changed();
  void confirmationChanged();

 private:
  BrowserCleanNotifier& browsers_;
  std::function<bool()> deleteToTrash_;
  Context context_;
  void wordConfirmation();

  TabConfirmView confirmation_;
};

}  // namespace zt::app::cleaner
