#pragma once

// The security centre's state over fakes: the core, a temporary quarantine folder and
// in-memory preferences, with the page's services built on them.

#include <QTemporaryDir>
#include <memory>

#include "core/preferences/preference_store.h"
#include "core/shell/services/tarvo_platform.h"
#include "fake_security_core.h"
#include "features/security/presenters/security_scope.h"

namespace zt::app::security::testing {

struct SecurityWorld {
  SecurityWorld() {
    QuarantineServices q;
    q.folder = [this] { return quarantineFolder(); };
    q.refusal = [this](const QString& path) { return core.deletionRefusal(path); };
    q.moveToTrash = [this](const QString& path) { return core.moveToTrash(path); };
    q.folderMoved = [] { return QtFuture::makeReadyFuture(); };
    q.restrictToUser = [](const QString&) { return std::optional<QString>(); };
    q.keepDays = [this] { return keepDays; };
    q.preferences = &preferences;
    q.now = [this] { return now; };
    quarantine = std::make_unique<QuarantineNotifier>(std::move(q));
  }

  QString quarantineFolder() const { return temp.filePath(QStringLiteral("quarantine")); }

  // The page's services over this world; the audit and history come from the caller.
  SecurityServices services(AuditNotifier* audit, AuditHistoryNotifier* history,
                            std::shared_ptr<SecurityDesktop> desktop) {
    SecurityServices s;
    s.audit = audit;
    s.history = history;
    s.privacy = &privacy;
    s.malware = &malware;
    s.quarantine = quarantine.get();
    s.integrity = &integrity;
    s.tabRequest = &tabRequest;
    s.desktop = std::move(desktop);
    s.today = [this] { return now.date(); };
    s.platform = platform;
    s.keepDays = [this] { return keepDays; };
    s.toast = [this](bool success, const QString& text) {
      toasts << (success ? QStringLiteral("ok: ") : QStringLiteral("error: ")) + text;
    };
    return s;
  }

  QTemporaryDir temp;
  FakeSecurityCore core;
  MemoryPreferenceStore preferences;
  QDateTime now{QDate(2026, 12, 16), QTime(10, 0)};
  int keepDays = 30;
  TarvoPlatform platform = TarvoPlatform::linux;
  QStringList toasts;
  QList<int> healthUpdates;
  PrivacyNotifier privacy{core};
  MalwareScanNotifier malware{core, [this](int threats) { healthUpdates << threats; },
                              [] {
                                MalwareScanPlaces places;
                                places.home = QStringLiteral("/home/ann");
                                return places;
                              },
                              [this] { return now; }};
  std::unique_ptr<QuarantineNotifier> quarantine;
  IntegrityNotifier integrity{core};
  SecurityTabRequest tabRequest;
};

}  // namespace zt::app::security::testing
