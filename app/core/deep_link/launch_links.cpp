#include "core/deep_link/launch_links.h"

#include "core/deep_link/deep_link_service.h"

namespace zt::app::deep_link {

LaunchLinks::LaunchLinks(std::optional<QUrl> initialLink, QObject* parent)
    : QObject(parent), initialLink_(std::move(initialLink)) {}

void LaunchLinks::listenTo(SingleInstance& instance) {
  connect(&instance, &SingleInstance::linkReceived, this, &LaunchLinks::receive);
}

void LaunchLinks::receive(const QUrl& link) {
  if (target_) {
    target_->handleLink(link);
  } else {
    pending_ << link;
  }
}

void LaunchLinks::deliverTo(DeepLinkService& service) {
  target_ = &service;
  const QList<QUrl> waiting = std::exchange(pending_, {});
  for (const QUrl& link : waiting) service.handleLink(link);
}

bool handOverLaunchLink(const QStringList& arguments, const QString& socketName) {
  const std::optional<QUrl> link = deepLinkArgument(arguments);
  return link && SingleInstance::handOver(socketName, *link);
}

}  // namespace zt::app::deep_link
