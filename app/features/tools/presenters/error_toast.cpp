#include "features/tools/presenters/error_toast.h"

namespace zt::app::tools {

void ErrorToast::report(const std::optional<QString>& line, ToolsDesktop& desktop,
                        const std::function<void()>& clearError) {
  if (!line) {
    shown_.reset();
    return;
  }
  if (line == shown_) return;
  shown_ = line;
  const QString text = *line;
  desktop.notifyError([text](const AppLocalizations&) { return text; });
  clearError();
}

}  // namespace zt::app::tools
