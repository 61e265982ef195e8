#include "maintenance/maintenance_actions.h"

#include <QStringList>

namespace zt::host {

const QStringList& maintenanceActionIds() {
  static const QStringList kIds = {QStringLiteral("flush_dns"),
                                   QStringLiteral("purge_ram"),
                                   QStringLiteral("rebuild_spotlight"),
                                   QStringLiteral("clear_font_cache"),
                                   QStringLiteral("rebuild_launch_services"),
                                   QStringLiteral("flush_arp"),
                                   QStringLiteral("clear_clipboard"),
                                   QStringLiteral("reset_dock"),
                                   QStringLiteral("rebuild_mail_index"),
                                   QStringLiteral("empty_trash"),
                                   QStringLiteral("clear_temp_files"),
                                   QStringLiteral("clear_journal_logs"),
                                   QStringLiteral("drop_caches"),
                                   QStringLiteral("trim_ssd"),
                                   QStringLiteral("clean_package_cache"),
                                   QStringLiteral("remove_old_snaps")};
  return kIds;
}

}  // namespace zt::host
