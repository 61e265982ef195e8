#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QStringList>
#include <memory>

#include "features/tools/presenters/battery_presenter.h"
#include "features/tools/presenters/checksum_presenter.h"
#include "features/tools/presenters/disk_bench_presenter.h"
#include "features/tools/presenters/encryptor_presenter.h"
#include "features/tools/presenters/env_vars_presenter.h"
#include "features/tools/presenters/hosts_presenter.h"
#include "features/tools/presenters/jobs_presenter.h"
#include "features/tools/presenters/kext_presenter.h"
#include "features/tools/presenters/permissions_presenter.h"
#include "features/tools/presenters/ping_presenter.h"
#include "features/tools/presenters/shredder_presenter.h"
#include "features/tools/presenters/smart_presenter.h"
#include "features/tools/presenters/speed_presenter.h"
#include "features/tools/presenters/ssl_presenter.h"
#include "features/tools/presenters/startup_scripts_presenter.h"
#include "features/tools/presenters/tools_page_view.h"
#include "features/tools/presenters/tools_services.h"
#include "features/tools/presenters/usb_presenter.h"
#include "features/tools/presenters/wol_presenter.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::tools {

// The workshop for QML: the Tools page, the launcher behind its cards and the tool links,
// and the open tool's own presenter. A tool's state lives from open() to close(), so every
// opening starts from the tool's initial state.
class ToolsScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Tools)
  QML_SINGLETON
  // The page: header and the sections with their cards.
  Q_PROPERTY(zt::app::tools::ToolsPageView page READ page NOTIFY pageChanged)
  // The tool dialog as open() left it.
  Q_PROPERTY(zt::app::tools::ToolDialogView dialog READ dialog NOTIFY dialogChanged)
  // The open tool's presenter (null unless that tool is open).
  Q_PROPERTY(zt::app::tools::ChecksumPresenter* checksum READ checksum NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::EncryptorPresenter* encryptor READ encryptor NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::ShredderPresenter* shredder READ shredder NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::HostsPresenter* hosts READ hosts NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::JobsPresenter* jobs READ jobs NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::EnvVarsPresenter* envVars READ envVars NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::KextPresenter* kext READ kext NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::DiskBenchPresenter* diskBench READ diskBench NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::BatteryPresenter* battery READ battery NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::UsbPresenter* usb READ usb NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::SmartPresenter* smart READ smart NOTIFY dialogChanged)
  Q_PROPERTY(
      zt::app::tools::PermissionsPresenter* permissions READ permissions NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::StartupScriptsPresenter* startupScripts READ startupScripts NOTIFY
                 dialogChanged)
  Q_PROPERTY(zt::app::tools::PingPresenter* ping READ ping NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::WolPresenter* wol READ wol NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::SpeedPresenter* speed READ speed NOTIFY dialogChanged)
  Q_PROPERTY(zt::app::tools::SslPresenter* ssl READ ssl NOTIFY dialogChanged)

 public:
  explicit ToolsScope(ToolsServices services, QObject* parent = nullptr);
  ~ToolsScope() override;

  static ToolsScope& shared();
  static void setShared(std::unique_ptr<ToolsScope> scope);
  static ToolsScope* create(QQmlEngine* engine, QJSEngine* script);

  ToolsPageView page() const;
  ToolDialogView dialog() const { return dialog_; }
  ChecksumPresenter* checksum() const { return checksum_.get(); }
  EncryptorPresenter* encryptor() const { return encryptor_.get(); }
  ShredderPresenter* shredder() const { return shredder_.get(); }
  HostsPresenter* hosts() const { return hosts_.get(); }
  JobsPresenter* jobs() const { return jobs_.get(); }
  EnvVarsPresenter* envVars() const { return envVars_.get(); }
  KextPresenter* kext() const { return kext_.get(); }
  DiskBenchPresenter* diskBench() const { return diskBench_.get(); }
  BatteryPresenter* battery() const { return battery_.get(); }
  UsbPresenter* usb() const { return usb_.get(); }
  SmartPresenter* smart() const { return smart_.get(); }
  PermissionsPresenter* permissions() const { return permissions_.get(); }
  StartupScriptsPresenter* startupScripts() const { return startupScripts_.get(); }
  PingPresenter* ping() const { return ping_.get(); }
  WolPresenter* wol() const { return wol_.get(); }
  SpeedPresenter* speed() const { return speed_.get(); }
  SslPresenter* ssl() const { return ssl_.get(); }
  // The Wake-on-LAN state, kept from its first use until the application quits.
  WolNotifier& wolNotifier();

  Q_INVOKABLE QColor accent(bool dark) const;
  Q_INVOKABLE int columnsFor(qreal width) const { return toolGridColumns(width); }
  // The cards of a link bar for the given tool keys.
  Q_INVOKABLE QList<zt::app::tools::ToolCardView> links(const QStringList& keys) const;
  // A link bar's caption as it stands above the links (upper case).
  Q_INVOKABLE QString caption(const QString& text) const;
  // Builds the tool's state afresh and fills the dialog; false for an unknown key.
  Q_INVOKABLE bool open(const QString& key);
  // Drops the open tool's state; work still running ends without a trace.
  Q_INVOKABLE void close();

 signals:
  void pageChanged();
  void dialogChanged();

 private:
  void reword();
  void makeTool(ToolId id);

  ToolsServices services_;
  ToolDialogView dialog_;
  std::unique_ptr<ChecksumPresenter> checksum_;
  std::unique_ptr<EncryptorPresenter> encryptor_;
  std::unique_ptr<ShredderPresenter> shredder_;
  std::unique_ptr<HostsPresenter> hosts_;
  std::unique_ptr<JobsPresenter> jobs_;
  std::unique_ptr<EnvVarsPresenter> envVars_;
  std::unique_ptr<KextPresenter> kext_;
  std::unique_ptr<DiskBenchPresenter> diskBench_;
  std::unique_ptr<BatteryPresenter> battery_;
  std::unique_ptr<UsbPresenter> usb_;
  std::unique_ptr<SmartPresenter> smart_;
  std::unique_ptr<PermissionsPresenter> permissions_;
  std::unique_ptr<StartupScriptsPresenter> startupScripts_;
  std::unique_ptr<WolNotifier> wolNotifier_;
  std::unique_ptr<PingPresenter> ping_;
  std::unique_ptr<WolPresenter> wol_;
  std::unique_ptr<SpeedPresenter> speed_;
  std::unique_ptr<SslPresenter> ssl_;
};

}  // namespace zt::app::tools
