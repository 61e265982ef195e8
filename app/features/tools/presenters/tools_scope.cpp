#include "features/tools/presenters/tools_scope.h"

#include <QJSEngine>
#include <QLocale>

#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {
namespace {
std::unique_ptr<ToolsScope>& sharedSlot() {
  static std::unique_ptr<ToolsScope> scope;
  return scope;
}

}  // namespace

ToolsScope::ToolsScope(ToolsServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &ToolsScope::reword);
}

ToolsScope::~ToolsScope() = default;

ToolsScope& ToolsScope::shared() {
  std::unique_ptr<ToolsScope>& slot = sharedSlot();
  if (!slot) slot = std::make_unique<ToolsScope>(ToolsServices::fromScope(sharedProviderScope()));
  return *slot;
}

void ToolsScope::setShared(std::unique_ptr<ToolsScope> scope) { sharedSlot() = std::move(scope); }

ToolsScope* ToolsScope::create(QQmlEngine*, QJSEngine*) {
  ToolsScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

ToolsPageView ToolsScope::page() const {
  return toolsPageView(l10n(), services_.platform, services_.probe);
}

QColor ToolsScope::accent(bool dark) const {
  return dark ? QColor(0xA4, 0x87, 0x4D) : QColor(0x78, 0x5D, 0x20);
}

QList<ToolCardView> ToolsScope::links(const QStringList& keys) const {
  return toolLinkViews(keys, l10n(), services_.platform);
}

QString ToolsScope::caption(const QString& text) const {
  return QLocale(l10n().localeName()).toUpper(text);
}

bool ToolsScope::open(const QString& key) {
  const std::optional<ToolId> id = toolFromKey(key);
  if (!id) return false;
  close();
  makeTool(*id);
  dialog_.open = true;
  dialog_.tool = toolCardView(ToolDefinition::byId(*id), l10n(), services_.platform, {});
  dialog_.body = toolViewPath(*id);
  dialog_.closeLabel = l10n().common_close();
  emit dialogChanged();
  return true;
}

void ToolsScope::close() {
  if (!dialog_.open) return;
  dialog_ = ToolDialogView{};
  emit dialogChanged();
  // Dropped once QML has let go of them.
  if (checksum_) checksum_.release()->deleteLater();
  if (encryptor_) encryptor_.release()->deleteLater();
  if (shredder_) shredder_.release()->deleteLater();
  if (hosts_) hosts_.release()->deleteLater();
  if (jobs_) jobs_.release()->deleteLater();
  if (envVars_) envVars_.release()->deleteLater();
  if (kext_) kext_.release()->deleteLater();
  if (diskBench_) diskBench_.release()->deleteLater();
  if (battery_) battery_.release()->deleteLater();
  if (usb_) usb_.release()->deleteLater();
  if (smart_) smart_.release()->deleteLater();
  if (permissions_) permissions_.release()->deleteLater();
  if (startupScripts_) startupScripts_.release()->deleteLater();
  if (ping_) ping_.release()->deleteLater();
  if (wol_) wol_.release()->deleteLater();
  if (speed_) speed_.release()->deleteLater();
  if (ssl_) ssl_.release()->deleteLater();
}

void ToolsScope::makeTool(ToolId id) {
  switch (id) {
    case ToolId::checksumVerifier:
      checksum_ = std::make_unique<ChecksumPresenter>(services_);
      return;
    case ToolId::fileEncryptor:
      encryptor_ = std::make_unique<EncryptorPresenter>(services_);
      return;
    case ToolId::fileShredder:
      shredder_ = std::make_unique<ShredderPresenter>(services_);
      return;
    case ToolId::hostsEditor:
      hosts_ = std::make_unique<HostsPresenter>(
          services_, HostsAccess{services_.hostsPath, services_.privileged, services_.flushDns});
      return;
    case ToolId::scheduledJobs:
      jobs_ = std::make_unique<JobsPresenter>(services_, services_.jobsPlaces);
      return;
    case ToolId::envVars:
      envVars_ = std::make_unique<EnvVarsPresenter>(services_);
      return;
    case ToolId::kernelExtensions:
      kext_ = std::make_unique<KextPresenter>(services_, services_.modulesPath);
      return;
    case ToolId::diskBenchmark:
      diskBench_ = std::make_unique<DiskBenchPresenter>(acquireDiskBench());
      return;
    case ToolId::batteryReport:
      battery_ = std::make_unique<BatteryPresenter>(services_);
      return;
    case ToolId::usbInspector:
      usb_ = std::make_unique<UsbPresenter>(services_);
      return;
    case ToolId::smartHealth:
      smart_ = std::make_unique<SmartPresenter>(services_);
      return;
    case ToolId::permissionsEditor:
      permissions_ = std::make_unique<PermissionsPresenter>(services_);
      return;
    case ToolId::startupScripts:
      startupScripts_ =
          std::make_unique<StartupScriptsPresenter>(services_, services_.startupPlaces);
      return;
    case ToolId::pingTool:
      ping_ = std::make_unique<PingPresenter>(services_.pingProcesses, services_.platform);
      return;
    case ToolId::wakeOnLan:
      wol_ = std::make_unique<WolPresenter>(wolNotifier(), *services_.desktop);
      return;
    case ToolId::speedTest:
      speed_ = std::make_unique<SpeedPresenter>(services_.speedTestHttp, services_.speedTestBase);
      return;
    case ToolId::sslChecker:
      ssl_ = std::make_unique<SslPresenter>(services_.tlsProbe, *services_.desktop);
      return;
    default:
      return;
  }
}

WolNotifier& ToolsScope::wolNotifier() {
  if (!wolNotifier_) {
    // Without the application's store the saved devices live in memory only.
    static MemoryPreferenceStore unsaved;
    PreferenceStore& preferences = services_.preferences ? *services_.preferences : unsaved;
    wolNotifier_ = std::make_unique<WolNotifier>(preferences, services_.wolSender);
  }
  return *wolNotifier_;
}

void ToolsScope::reword() {
  emit pageChanged();
  if (!dialog_.open) return;
  if (const std::optional<ToolId> id = toolFromKey(dialog_.tool.key)) {
    dialog_.tool = toolCardView(ToolDefinition::byId(*id), l10n(), services_.platform, {});
    dialog_.closeLabel = l10n().common_close();
    emit dialogChanged();
  }
}

}  // namespace zt::app::tools
