#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>

#include "features/security/presenters/audit_tab_view.h"
#include "features/security/presenters/integrity_tab_view.h"
#include "features/security/presenters/malware_tab_view.h"
#include "features/security/presenters/privacy_tab_view.h"
#include "features/security/presenters/quarantine_tab_view.h"
#include "features/security/presenters/security_header_view.h"
#include "features/security/services/security_desktop.h"
#include "features/security/state/audit_history_notifier.h"
#include "features/security/state/audit_notifier.h"
#include "features/security/state/integrity_notifier.h"
#include "features/security/state/malware_scan_notifier.h"
#include "features/security/state/privacy_notifier.h"
#include "features/security/state/quarantine_notifier.h"
#include "features/security/state/security_tab_request.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app {
class AppLocalizations;
class ProviderScope;
// Declared without its values, which moc cannot read (it predefines `linux`).
enum class TarvoPlatform;
TarvoPlatform currentPlatform();
}  // namespace zt::app

namespace zt::app::security {

// What the page works with: the audit and its history, the privacy list, the malware
// scan, the quarantine, the integrity baseline and the tab request (all shared by the
// whole run), the desktop and the shell's toasts. Tests hand in their own.
struct SecurityServices {
  AuditNotifier* audit = nullptr;
  AuditHistoryNotifier* history = nullptr;
  PrivacyNotifier* privacy = nullptr;
  MalwareScanNotifier* malware = nullptr;
  QuarantineNotifier* quarantine = nullptr;
  IntegrityNotifier* integrity = nullptr;
  SecurityTabRequest* tabRequest = nullptr;
  std::shared_ptr<SecurityDesktop> desktop;
  std::function<QDate()> today;
  TarvoPlatform platform = currentPlatform();
  std::function<int()> keepDays;
  // A success (true) or error toast with a text in the language in force.
  std::function<void(bool success, const QString& text)> toast;

  static SecurityServices fromScope(ProviderScope& scope);
};

// The security page for QML: the header and the audit tab's records, worded in the
// language in force, and the actions the views call.
class SecurityScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Security)
  QML_SINGLETON
  // The page header with its tabs and full check button.
  Q_PROPERTY(zt::app::security::SecurityHeaderView header READ header NOTIFY changed)
  // The audit tab as the audit state and the history stand.
  Q_PROPERTY(zt::app::security::AuditTabView audit READ audit NOTIFY changed)
  // The fix dialog prepared by prepareFix().
  Q_PROPERTY(zt::app::security::AuditFixDialogView fix READ fix NOTIFY fixChanged)
  // The tab shown (the header's button shows on the audit tab only).
  Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY changed)
  // The other four tabs as their state stands.
  Q_PROPERTY(zt::app::security::PrivacyTabView privacy READ privacy NOTIFY privacyChanged)
  Q_PROPERTY(zt::app::security::MalwareTabView malware READ malware NOTIFY malwareChanged)
  Q_PROPERTY(
      zt::app::security::QuarantineTabView quarantine READ quarantine NOTIFY quarantineChanged)
  Q_PROPERTY(zt::app::security::IntegrityTabView integrity READ integrity NOTIFY integrityChanged)
  // The delete confirmation prepared by prepareThreatDelete().
  Q_PROPERTY(zt::app::security::ThreatDeleteDialogView threatDelete READ threatDelete NOTIFY
                 threatDeleteChanged)

 public:
  explicit SecurityScope(SecurityServices services, QObject* parent = nullptr);

  static SecurityScope& shared();
  static void setShared(std::unique_ptr<SecurityScope> scope);
  static SecurityScope* create(QQmlEngine* engine, QJSEngine* script);

  SecurityHeaderView header() const;
  AuditTabView audit() const;
  AuditFixDialogView fix() const { return fix_; }
  int selectedTab() const { return selectedTab_; }
  void setSelectedTab(int tab);

  Q_INVOKABLE QColor accent(bool dark) const { return securityAccent(dark); }
  // Runs an audit (nothing while one runs); the full check also returns to the audit tab.
  Q_INVOKABLE void runAudit();
  Q_INVOKABLE void runFullCheck();
  // The Fix of the check at a place in the result: a settings link is opened and false
  // returned; otherwise the dialog is prepared and true returned.
  Q_INVOKABLE bool prepareFix(int index);
  // Copies a check's name, description or value ("name", "description", "value") in the
  // language in force, or the prepared fix's command ("command").
  Q_INVOKABLE void copy(int index, const QString& what);

  // The page opened: it starts on a pending tab request (cleared then), else on Audit.
  Q_INVOKABLE void pageOpened();
  // The page went; a tab asked for meanwhile waits for it to open again.
  Q_INVOKABLE void pageClosed();

  PrivacyTabView privacy() const;
  Q_INVOKABLE void loadPermissions();

  MalwareTabView malware() const;
  ThreatDeleteDialogView threatDelete() const { return threatDelete_; }
  Q_INVOKABLE void setScanType(int type);
  // Opens the folder chooser; a chosen folder not listed yet is added.
  Q_INVOKABLE void addScanFolder();
  Q_INVOKABLE void removeScanFolder(int index);
  Q_INVOKABLE void runScan();
  Q_INVOKABLE void cancelScan();
  Q_INVOKABLE void ignoreThreat(const QString& path);
  Q_INVOKABLE void quarantineThreat(const QString& path);
  Q_INVOKABLE void prepareThreatDelete(const QString& path);
  Q_INVOKABLE void deleteThreat(const QString& path);

  QuarantineTabView quarantine() const;
  Q_INVOKABLE void loadQuarantine();
  Q_INVOKABLE void restoreQuarantined(const QString& quarantinePath);
  Q_INVOKABLE void deleteQuarantined(const QString& quarantinePath);
  // Deletes the files listed now, one after the other, even when one of them fails.
  Q_INVOKABLE void deleteAllQuarantined();
  Q_INVOKABLE QString confirmDeleteQuestion(const QString& quarantinePath) const;
  Q_INVOKABLE QString confirmDeleteAllQuestion() const;
  Q_INVOKABLE void goToMalware();

  IntegrityTabView integrity() const;
  // Adds a typed path; true when the field should be cleared. Refusals show a toast.
  Q_INVOKABLE bool addMonitoredPath(const QString& text);
  Q_INVOKABLE void removeMonitoredPath(const QString& path);
  Q_INVOKABLE void computeBaseline();
  Q_INVOKABLE void checkIntegrity();

 signals:
  void changed();
  void fixChanged();
  void privacyChanged();
  void malwareChanged();
  void quarantineChanged();
  void integrityChanged();
  void threatDeleteChanged();

 private:
  std::optional<AuditCheckData> checkAt(int index) const;
  void connectTabs();
  void applyTabRequest();
  void toastError(const std::function<QString(const AppLocalizations&)>& text);
  // The threat of the last result at `path` that the page may act on: none for a path that
  // is not the file's exact name.
  std::optional<ThreatData> threatAt(const QString& path) const;
  void setBusy(const QString& path, bool busy);
  // Deletes the first of the list, then the rest, each after the previous has finished.
  void deleteNextQuarantined(const std::shared_ptr<QStringList>& remaining, int failed = 0);

  SecurityServices services_;
  int selectedTab_ = kAuditTab;
  bool pageShown_ = false;
  AuditFixDialogView fix_;
  ThreatDeleteDialogView threatDelete_;
  QSet<QString> busyThreats_;
};

}  // namespace zt::app::security
