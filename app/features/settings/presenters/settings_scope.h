#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "features/settings/presenters/about_views.h"
#include "features/settings/presenters/account_view.h"
#include "features/settings/presenters/settings_page_view.h"
#include "features/settings/presenters/settings_row.h"
#include "features/settings/presenters/settings_services.h"
#include "features/settings/state/settings_notifier.h"
#include "features/settings/state/settings_rows_model.h"
#include "features/settings/state/settings_transfer_notifier.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::settings {

// The settings page for QML: the section list, the rows of the panel shown, the Account
// and About sections, the About dialog and the reset question, worded in the language in
// force; and what the controls do. Lives for the whole run, so the section last chosen
// shows again when the page comes back.
class SettingsScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Settings)
  QML_SINGLETON
  // The section list and the key of the section shown ("general", …).
  Q_PROPERTY(
      QList<zt::app::settings::SettingsSectionItem> sections READ sections NOTIFY pageChanged)
  Q_PROPERTY(QString sectionKey READ sectionKey NOTIFY pageChanged)
  // The rows of the panel shown; none for Account and About.
  Q_PROPERTY(zt::app::settings::SettingsRowsModel* rows READ rowsModel CONSTANT)
  Q_PROPERTY(zt::app::settings::AccountView account READ account NOTIFY accountChanged)
  Q_PROPERTY(zt::app::settings::AboutSectionView about READ about NOTIFY pageChanged)
  Q_PROPERTY(zt::app::settings::AboutDialogView aboutDialog READ aboutDialog NOTIFY pageChanged)
  Q_PROPERTY(
      zt::app::settings::SettingsConfirmView resetConfirm READ resetConfirm NOTIFY pageChanged)
  // The update settings card the About section shows; empty while this build has none.
  Q_PROPERTY(QUrl updateCard READ updateCard CONSTANT)

 public:
  explicit SettingsScope(SettingsServices services, QObject* parent = nullptr);
  ~SettingsScope() override;

  static SettingsScope& shared();
  static void setShared(std::unique_ptr<SettingsScope> scope);
  static SettingsScope* create(QQmlEngine* engine, QJSEngine* script);

  SettingsNotifier& notifier() { return *notifier_; }
  SettingsTransferNotifier& transfer() { return *transfer_; }

  QList<SettingsSectionItem> sections() const;
  QString sectionKey() const;
  QList<SettingsRow> rowList() const;
  SettingsRowsModel* rowsModel() { return &rows_; }
  QUrl updateCard() const { return services_.updateCard; }
  AccountView account() const;
  AboutSectionView about() const;
  AboutDialogView aboutDialog() const;
  SettingsConfirmView resetConfirm() const;

  // Shows a section (a SettingsSection).
  Q_INVOKABLE void selectSection(int section);
  // The controls of the rows, named by the row's key.
  Q_INVOKABLE void toggle(const QString& key, bool on);
  Q_INVOKABLE void choose(const QString& key, const QString& value);
  Q_INVOKABLE void submitText(const QString& key, const QString& text);
  Q_INVOKABLE void slide(const QString& key, double value);
  // A row's button; export and import open their file dialogs, and the reset row asks with
  // `resetAsked` first: `resetAll` follows once the user confirmed.
  Q_INVOKABLE void press(const QString& key);
  Q_INVOKABLE void resetAll();
  // An About link: a web page, the open-source notices, the product family or a legal
  // document.
  Q_INVOKABLE void activateLink(const QString& key);
  Q_INVOKABLE void signIn();
  Q_INVOKABLE void signOut();
  Q_INVOKABLE void createAccount();

 signals:
  void pageChanged();
  void rowsChanged();
  void accountChanged();
  void resetAsked();

 private:
  int year() const;

  SettingsServices services_;
  std::unique_ptr<SettingsNotifier> notifier_;
  std::unique_ptr<SettingsTransferNotifier> transfer_;
  SettingsRowsModel rows_;
};

}  // namespace zt::app::settings
