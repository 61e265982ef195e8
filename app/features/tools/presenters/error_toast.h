#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "features/tools/services/tools_desktop.h"

namespace zt::app::tools {

// Shows a tool's failure line once as an error toast and then has the state clear it; the
// same line comes up again only after it was gone.
class ErrorToast {
 public:
  void report(const std::optional<QString>& line, ToolsDesktop& desktop,
              const std::function<void()>& clearError);

 private:
  std::optional<QString> shown_;
};

}  // namespace zt::app::tools
