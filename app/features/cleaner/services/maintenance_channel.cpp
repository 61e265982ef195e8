#include "features/cleaner/services/maintenance_channel.h"

#include <QStringList>

namespace zt::app::cleaner {
namespace {

const QString kEmptyTrash = QStringLiteral("empty_trash");

}  // namespace

QVariantMap emptyTrashReply(const EmptyTrashData& emptied) {
  const qint64 freed = saturatedToSigned(emptied.freedBytes());
  const qint64 removed = emptied.removedPaths().size();
  if (emptied.failures().isEmpty()) {
    const bool nothing = removed == 0;
    return {{QStringLiteral("success"), true},
            {QStringLiteral("code"),
             nothing ? QStringLiteral("trashAlreadyEmpty") : QStringLiteral("trashEmptied")},
            {QStringLiteral("message"), nothing ? QStringLiteral("Trash already empty")
                                                : QStringLiteral("Trash emptied successfully")},
            {QStringLiteral("number"), removed},
            {QStringLiteral("bytes"), freed}};
  }
  // A failure of the whole run names no trash folder: it is the reason alone.
  const QString stayed = emptied.keptTrashes().join(QStringLiteral(", "));
  const QString reason = emptied.failures().first();
  QVariantMap reply{{QStringLiteral("success"), false},
                    {QStringLiteral("code"), QStringLiteral("trashNotEmptied")},
                    {QStringLiteral("message"), QStringLiteral("Not emptied: ") +
                                                    (stayed.isEmpty() ? reason : stayed) +
                                                    QStringLiteral(" (") + reason + u')'},
                    {QStringLiteral("number"), removed},
                    {QStringLiteral("bytes"), freed}};
  if (!stayed.isEmpty()) reply.insert(QStringLiteral("arg"), stayed);
  if (!emptied.keptReasons().isEmpty()) {
    reply.insert(QStringLiteral("detail"), emptied.keptReasons().first());
  }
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
