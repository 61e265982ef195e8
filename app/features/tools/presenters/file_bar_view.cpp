#include "features/tools/presenters/file_bar_view.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {

FileBarView fileBarView(const std::optional<QString>& path, bool busy,
                        const AppLocalizations& l10n) {
  FileBarView view;
  view.hasFile = path.has_value();
  view.noFile = l10n.tools_noFileSelected();
  if (path) {
    view.name = fileName(*path);
    view.path = *path;
  }
  view.clearTip = l10n.tools_clear();
  view.chooseLabel = path ? l10n.tools_change() : l10n.tools_selectFile();
  view.chooseEnabled = !busy;
  return view;
}

}  // namespace zt::app::tools
