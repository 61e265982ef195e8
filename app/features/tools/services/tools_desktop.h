#pragma once

#include <QString>
#include <functional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// The shell and desktop the tools report to: the clipboard, the file manager and the
// in-app notifications. Tests hand in a recorder.
class ToolsDesktop {
 public:
  using Text = std::function<QString(const AppLocalizations&)>;
  virtual ~ToolsDesktop() = default;
  virtual void copy(const QString& text) = 0;
  virtual void reveal(const QString& path) = 0;
  virtual void notifySuccess(Text text) = 0;
  virtual void notifyError(Text text) = 0;
};

class SystemToolsDesktop final : public ToolsDesktop {
 public:
  void copy(const QString& text) override;
  void reveal(const QString& path) override;
  void notifySuccess(Text text) override;
  void notifyError(Text text) override;
};

}  // namespace zt::app::tools
