#pragma once

#include <QString>
#include <QUrl>

namespace zt::app::security {

// The desktop the page hands text and settings links to.
class SecurityDesktop {
 public:
  virtual ~SecurityDesktop() = default;
  virtual void copy(const QString& text) = 0;
  // Opens a settings link; failures are ignored.
  virtual void openLink(const QUrl& link) = 0;
};

// The system clipboard and URL opener.
class SystemSecurityDesktop final : public SecurityDesktop {
 public:
  void copy(const QString& text) override;
  void openLink(const QUrl& link) override;
};

}  // namespace zt::app::security
