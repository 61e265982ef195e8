#include "features/cleaner/services/maintenance_channel.h"

#include <QStringList>

namespace zt::app::cleaner {
namespace {

const QString kEmptyTrash = QStringLiteral("empty_trash");

}  // namespace

QVariantMap emptyTrashReply(const EmptyTrashData& emptied) {
  if (emptied.failures().isEmpty()) {
    return {{QStringLiteral("success"), true},
            {QStringLiteral("code"), QStringLiteral("trashEmptied")},
            {QStringLiteral("message"), QStringLiteral("Trash emptied successfully")},
            {QStringLiteral("number"), static_cast<qint64>(emptied.removedPaths().size())}};
  }
  // A failure of the whole run names no trash folder: it is the reason alone.
  const QString stayed = emptied.keptTrashes().join(QStringLiteral(", "));
  const QString reason = emptied.failures().first();
  QVariantMap reply{{QStringLiteral("success"), false},
                    {QStringLiteral("code"), QStringLiteral("trashNotEmptied")},
                    {QStringLiteral("message"), QStringLiteral("Not emptied: ") +
                                                    (stayed.isEmpty() ? reason : stayed) +
                                                    QStringLiteral(" (") + reason + u')'},
                    {QStringLiteral("detail"), reason},
                    {QStringLiteral("number"), static_cast<qint64>(emptied.removedPaths().size())}};
  if (!stayed.isEmpty()) reply.insert(QStringLiteral("arg"), stayed);
  return reply;
}

QFuture<QVariantMap> CoreTrashMaintenanceChannel::runAction(const QString& wireId) {
  if (wireId != kEmptyTrash) return host_->runAction(wireId);
  return emptyTrash_().then([](const EmptyTrashData& emptied) { return emptyTrashReply(emptied); });
}

QFuture<QVariantMap> CoreTrashMaintenanceChannel::checkActions() {
  return host_->checkActions().then([](QVariantMap refusals) {
    refusals.remove(kEmptyTrash);
    return refusals;
  });
}

}  // namespace zt::app::cleaner
