// The security page's privacy, malware, quarantine and integrity tabs: their records and
// the actions their views call.
#include <sys/stat.h>

#include <QPointer>

#include "core/shell/services/tarvo_platform.h"
#include "features/security/presenters/security_scope.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/formatters.h"
#include "shared/utils/path_text.h"

namespace zt::app::security {

namespace {

const AppLocalizations& texts() { return *LocalizationScope::shared().tr(); }

// The size of the quarantined file a path text names; 0 when it is no plain file.
qint64 sizeOnDisk(const QString& path) {
  const std::optional<struct stat> status = entryStatus(path);
  return status && S_ISREG(status->st_mode) ? qint64(status->st_size) : 0;
}

}  // namespace

void SecurityScope::connectTabs() {
  connect(services_.privacy, &PrivacyNotifier::stateChanged, this, &SecurityScope::privacyChanged);
  connect(services_.malware, &MalwareScanNotifier::stateChanged, this,
          &SecurityScope::malwareChanged);
  connect(services_.quarantine, &QuarantineNotifier::stateChanged, this, [this] {
    emit quarantineChanged();
    emit malwareChanged();  // ignored threats leave the list
  });
  connect(services_.integrity, &IntegrityNotifier::stateChanged, this,
          &SecurityScope::integrityChanged);
  connect(services_.tabRequest, &SecurityTabRequest::changed, this,
          &SecurityScope::applyTabRequest);
  for (auto tabChanged : {&SecurityScope::privacyChanged, &SecurityScope::malwareChanged,
                          &SecurityScope::quarantineChanged, &SecurityScope::integrityChanged}) {
    connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, tabChanged);
  }
}

void SecurityScope::applyTabRequest() {
  const std::optional<int> tab = services_.tabRequest->pending();
  // Asked for while the page is not shown (a flagged download's "Show" from another page):
  // the page takes it when it opens, which would otherwise open on the audit.
  if (!tab || !pageShown_) return;
  setSelectedTab(*tab);
  services_.tabRequest->clear();
}

void SecurityScope::pageOpened() {
  pageShown_ = true;
  selectedTab_ = -1;
  setSelectedTab(services_.tabRequest->pending().value_or(kAuditTab));
  services_.tabRequest->clear();
}

void SecurityScope::pageClosed() { pageShown_ = false; }

void SecurityScope::toastError(const std::function<QString(const AppLocalizations&)>& text) {
  if (services_.toast) services_.toast(false, text(texts()));
}

// ---- Privacy ------------------------------------------------------------------------

PrivacyTabView SecurityScope::privacy() const {
  return privacyTabView(services_.privacy->state(), services_.platform, texts());
}

void SecurityScope::loadPermissions() { services_.privacy->loadPermissions(); }

// ---- Malware ------------------------------------------------------------------------

MalwareTabView SecurityScope::malware() const {
  const AppLocalizations& l = texts();
  return malwareTabView(services_.malware->state(), services_.quarantine->state(), busyThreats_,
                        {l, QLocale(l.localeName()), homeForDisplay(), services_.platform});
}

void SecurityScope::setScanType(int type) {
  if (type < 0 || type > int(MalwareScanType::custom)) return;
  services_.malware->setScanType(MalwareScanType(type));
}

void SecurityScope::addScanFolder() {
  QPointer<SecurityScope> self(this);
  FileChooser::current().pickFolder(
      texts().securityTabs_pickFolderPrompt(), [self](std::optional<QString> folder) {
        if (!self || !folder || folder->trimmed().isEmpty()) return;
        const QString chosen = pathTextOf(file_picker::normalizeFolder(folder->trimmed()));
        QStringList paths = self->services_.malware->state().customPaths;
        if (paths.contains(chosen)) return;
        paths << chosen;
        self->services_.malware->setCustomPaths(paths);
      });
}

void SecurityScope::removeScanFolder(int index) {
  QStringList paths = services_.malware->state().customPaths;
  if (index < 0 || index >= paths.size()) return;
  paths.removeAt(index);
  services_.malware->setCustomPaths(paths);
}

void SecurityScope::runScan() { services_.malware->runScan(); }

void SecurityScope::cancelScan() { services_.malware->cancelScan(); }

void SecurityScope::ignoreThreat(const QString& path) { services_.quarantine->ignoreThreat(path); }

std::optional<ThreatData> SecurityScope::threatAt(const QString& path) const {
  const std::optional<MalwareScanResultData>& result = services_.malware->state().result;
  if (!result) return std::nullopt;
  for (const ThreatData& threat : result->threats()) {
    if (threat.path() == path) return threat;
  }
  return std::nullopt;
}

void SecurityScope::setBusy(const QString& path, bool busy) {
  if (busy) {
    busyThreats_.insert(path);
  } else {
    busyThreats_.remove(path);
  }
  emit malwareChanged();
}

void SecurityScope::quarantineThreat(const QString& path) {
  const std::optional<ThreatData> threat = threatAt(path);
  if (!threat || busyThreats_.contains(path)) return;
  setBusy(path, true);
  QPointer<SecurityScope> self(this);
  services_.quarantine->quarantineFile(path, threat->name(), threat->severity())
      .then(this, [self, path](bool done) {
        if (!self) return;
        self->setBusy(path, false);
        if (done) {
          self->services_.quarantine->ignoreThreat(path);
          if (self->services_.toast)
            self->services_.toast(true, texts().securityTabs_quarantined());
          return;
        }
        const QuarantineState& state = self->services_.quarantine->state();
        self->toastError([&state](const AppLocalizations& l) {
          return threatFailureText(state, ThreatAction::quarantine, l);
        });
      });
}

void SecurityScope::prepareThreatDelete(const QString& path) {
  if (!threatAt(path)) return;
  threatDelete_ = threatDeleteDialogView(path, platformName(services_.platform), texts());
  emit threatDeleteChanged();
}

void SecurityScope::deleteThreat(const QString& path) {
  if (!threatAt(path) || busyThreats_.contains(path)) return;
  setBusy(path, true);
  QPointer<SecurityScope> self(this);
  services_.quarantine->deleteFile(path).then(this, [self, path](bool done) {
    if (!self) return;
    self->setBusy(path, false);
    if (done) {
      self->services_.quarantine->ignoreThreat(path);
      if (self->services_.toast) {
        self->services_.toast(
            true, texts().securityTabs_movedToTrash(platformName(self->services_.platform)));
      }
      return;
    }
    const QuarantineState& state = self->services_.quarantine->state();
    self->toastError([&state](const AppLocalizations& l) {
      return threatFailureText(state, ThreatAction::remove, l);
    });
  });
}

// ---- Quarantine ---------------------------------------------------------------------

QuarantineTabView SecurityScope::quarantine() const {
  const AppLocalizations& l = texts();
  return quarantineTabView(services_.quarantine->state(),
                           {l, QLocale(l.localeName()), homeForDisplay(),
                            services_.keepDays ? services_.keepDays() : 30, &sizeOnDisk});
}

void SecurityScope::loadQuarantine() { services_.quarantine->loadQuarantined(); }

void SecurityScope::restoreQuarantined(const QString& quarantinePath) {
  for (const QuarantinedFile& file : services_.quarantine->state().quarantinedFiles) {
    if (file.quarantinePath != quarantinePath) continue;
    QPointer<SecurityScope> self(this);
    const QString originalPath = file.originalPath;
    services_.quarantine->restoreFile(file.quarantinePath, originalPath)
        .then(this, [self, originalPath](bool done) {
          if (!self || done) return;
          const QuarantineState& state = self->services_.quarantine->state();
          self->toastError([&](const AppLocalizations& l) {
            return quarantineFailureText(state, originalPath, l);
          });
        });
    return;
  }
}

void SecurityScope::deleteQuarantined(const QString& quarantinePath) {
  QPointer<SecurityScope> self(this);
  services_.quarantine->deleteQuarantined(quarantinePath).then(this, [self](bool done) {
    if (!self || done) return;
    const QuarantineState& state = self->services_.quarantine->state();
    self->toastError(
        [&](const AppLocalizations& l) { return quarantineFailureText(state, QString(), l); });
  });
}

void SecurityScope::deleteAllQuarantined() {
  auto remaining = std::make_shared<QStringList>();
  for (const QuarantinedFile& file : services_.quarantine->state().quarantinedFiles) {
    *remaining << file.quarantinePath;
  }
  deleteNextQuarantined(remaining);
}

void SecurityScope::deleteNextQuarantined(const std::shared_ptr<QStringList>& remaining,
                                          int failed) {
  if (remaining->isEmpty()) {
    if (failed > 0) {
      toastError(
          [failed](const AppLocalizations& l) { return l.quarantine_deleteSomeFailed(failed); });
    }
    return;
  }
  services_.quarantine->deleteQuarantined(remaining->takeFirst())
      .then(this, [this, remaining, failed](bool done) {
        deleteNextQuarantined(remaining, failed + (done ? 0 : 1));
      });
}

QString SecurityScope::confirmDeleteQuestion(const QString& quarantinePath) const {
  for (const QuarantinedFile& file : services_.quarantine->state().quarantinedFiles) {
    if (file.quarantinePath == quarantinePath) {
      return confirmDeleteText(quarantineFileName(file.originalPath), texts());
    }
  }
  return {};
}

QString SecurityScope::confirmDeleteAllQuestion() const {
  return confirmDeleteAllText(int(services_.quarantine->state().quarantinedFiles.size()), texts());
}

void SecurityScope::goToMalware() { services_.tabRequest->request(); }

// ---- Integrity ----------------------------------------------------------------------

IntegrityTabView SecurityScope::integrity() const {
  return integrityTabView(services_.integrity->state(), texts());
}

bool SecurityScope::addMonitoredPath(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const std::optional<QString> refusal =
      monitoredPathRefusal(trimmed, services_.integrity->state().monitoredPaths);
  if (refusal == u"invalid") {
    toastError([](const AppLocalizations& l) { return l.securityTabs_pathInvalid(); });
    return false;
  }
  if (refusal) {
    toastError([](const AppLocalizations& l) { return l.securityTabs_pathDuplicate(); });
    return false;
  }
  // A typed backslash is part of the name: the list holds the path text.
  services_.integrity->addMonitoredPath(pathTextOf(trimmed));
  return true;
}

void SecurityScope::removeMonitoredPath(const QString& path) {
  services_.integrity->removeMonitoredPath(path);
}

void SecurityScope::computeBaseline() { services_.integrity->computeBaseline(); }

void SecurityScope::checkIntegrity() { services_.integrity->checkIntegrity(); }

}  // namespace zt::app::security
