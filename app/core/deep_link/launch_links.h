#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "core/deep_link/single_instance.h"

namespace zt::app::deep_link {

class DeepLinkService;

// The links this copy of the application is asked to open: the one on its command line
// and those that later copies hand over. Links that arrive before sign-in is ready wait
// and are delivered in arrival order.
class LaunchLinks : public QObject {
  Q_OBJECT
 public:
  explicit LaunchLinks(std::optional<QUrl> initialLink, QObject* parent = nullptr);

  const std::optional<QUrl>& initialLink() const { return initialLink_; }
  // Takes the links that reach a listening instance.
  void listenTo(SingleInstance& instance);
  void receive(const QUrl& link);
  // From now on links go to `service`; the waiting ones first.
  void deliverTo(DeepLinkService& service);

 private:
  std::optional<QUrl> initialLink_;
  QList<QUrl> pending_;
  QPointer<DeepLinkService> target_;
};

// A copy started for a link hands it to the copy that already runs; true when that copy
// took it, and this one should quit without starting.
bool handOverLaunchLink(const QStringList& arguments,
                        const QString& socketName = SingleInstance::defaultName());

}  // namespace zt::app::deep_link
