#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

#include "app_update/app_update_controller.h"
#include "app_update/update_action_model.h"
#include "app_update/update_download_session.h"
#include "app_update/update_views.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {

class ProviderScope;

// What the update screens work with besides the controller. Tests hand in their own;
// fromScope() takes them from the application's provider scope.
struct AppUpdateServices {
  QPointer<kit::AppUpdateController> controller;
  std::function<QDateTime()> clock;
  std::function<kit::UpdateLabels()> labels;
  kit::FolderPicker pickFolder;
  std::function<bool()> openDownloadPage;
  std::function<bool(const QUrl&)> openLink;
  std::function<void(const QString&)> copyText;
  // Tells the user that the folder holding the saved installer could not be shown.
  std::function<void(const QString& folder)> folderNotOpened;

  static AppUpdateServices fromScope(ProviderScope& scope);
};

// The update bar, dialogs and settings card for QML: each view in the language in force,
// rebuilt on every state the controller publishes, and the actions their buttons run. The
// dialogs themselves are opened by the dialog host on `dialogRequested`.
class AppUpdateScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppUpdate)
  QML_SINGLETON
  // The update bar in the shell's top bars, and its buttons.
  Q_PROPERTY(zt::kit::UpdateBarView bar READ bar NOTIFY changed)
  Q_PROPERTY(zt::kit::UpdateActionModel* barActions READ barActions CONSTANT)
  // The release details dialog and its action row.
  Q_PROPERTY(zt::kit::UpdateDetailsView details READ details NOTIFY changed)
  Q_PROPERTY(zt::kit::UpdateActionModel* detailsActions READ detailsActions CONSTANT)
  // The manual check dialog and its action row.
  Q_PROPERTY(zt::kit::UpdateCheckView check READ check NOTIFY changed)
  Q_PROPERTY(zt::kit::UpdateActionModel* checkActions READ checkActions CONSTANT)
  // The update card of the About settings.
  Q_PROPERTY(zt::kit::UpdateSettingsCardView card READ card NOTIFY changed)

 public:
  static inline const QString kProductName = QStringLiteral("Zelmor Tarvo");

  explicit AppUpdateScope(AppUpdateServices services, QObject* parent = nullptr);

  // The scope QML engines are handed: the production one unless replaced first.
  static AppUpdateScope& shared();
  static void setShared(std::unique_ptr<AppUpdateScope> scope);
  static AppUpdateScope* create(QQmlEngine* engine, QJSEngine* script);

  const kit::UpdateBarView& bar() const { return bar_; }
  kit::UpdateActionModel* barActions() { return &barActions_; }
  const kit::UpdateDetailsView& details() const { return details_; }
  kit::UpdateActionModel* detailsActions() { return &detailsActions_; }
  const kit::UpdateCheckView& check() const { return check_; }
  kit::UpdateActionModel* checkActions() { return &checkActions_; }
  const kit::UpdateSettingsCardView& card() const { return card_; }

  // Runs the action of a button by its element key; true when the dialog holding it closes.
  Q_INVOKABLE bool act(const QString& key);
  // Starts a manual check and opens the check dialog.
  Q_INVOKABLE void openCheck();
  Q_INVOKABLE void openDetails();
  Q_INVOKABLE void openDownload();
  Q_INVOKABLE void setAutoCheck(bool enabled);
  // Puts the saved installer's install command on the clipboard.
  Q_INVOKABLE void copyCommand();
  // Release notes in Markdown as rich text with links in `linkColor`.
  Q_INVOKABLE QString notesHtml(const QString& markdown, const QColor& linkColor) const;
  // Opens a link of the release notes when it is an http, https or mailto address.
  Q_INVOKABLE bool openNoteLink(const QString& link);
  // The state of one download dialog, owned by `owner` (the dialog).
  Q_INVOKABLE zt::kit::UpdateDownloadSession* newDownloadSession(QObject* owner);

  // Rebuilds every view now (the clock moved, the language changed).
  void refresh();

 signals:
  void changed();
  // "check", "details" or "download": the dialog to open.
  void dialogRequested(const QString& kind);

 private:
  void runControllerAction(const QString& key);
  void showInFolder();

  AppUpdateServices services_;
  kit::UpdateLabels labels_;
  kit::UpdateBarView bar_;
  kit::UpdateDetailsView details_;
  kit::UpdateCheckView check_;
  kit::UpdateSettingsCardView card_;
  kit::UpdateActionModel barActions_;
  kit::UpdateActionModel detailsActions_;
  kit::UpdateActionModel checkActions_;
};

}  // namespace zt::app
