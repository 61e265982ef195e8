#include "features/tools/presenters/shredder_presenter.h"

#include <QPointer>

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/path_text.h"

namespace zt::app::tools {

ShredderPresenter::ShredderPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), services_(services), notifier_(*services.core, shredListing) {
  connect(&notifier_, &ShredderNotifier::stateChanged, this, &ShredderPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &ShredderPresenter::changed);
}

ShredderToolView ShredderPresenter::view() const {
  return shredderToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

void ShredderPresenter::pickFiles() {
  if (notifier_.state().shredding) return;
  QPointer<ShredderPresenter> alive(this);
  services_.files().pickFiles(LocalizationScope::shared().tr()->toolShred_pickPrompt(),
                              [alive](QStringList paths) {
                                if (!alive || paths.isEmpty()) return;
                                for (QString& path : paths) path = pathTextOf(path);
                                alive->addPaths(paths);
                              });
}

void ShredderPresenter::addPaths(const QStringList& paths) {
  const ShredBatch batch = notifier_.addPaths(paths);
  const auto refuse = [this](const QStringList& refused, auto message) {
    if (refused.isEmpty()) return;
    const QString names = refused.join(QStringLiteral(", "));
    services_.desktop->notifyError(
        [names, message](const AppLocalizations& l) { return (l.*message)(names); });
  };
  refuse(batch.otherNames, &AppLocalizations::files_shredOtherNames);
  refuse(batch.links, &AppLocalizations::files_shredLinks);
}

void ShredderPresenter::setPasses(int passes) { notifier_.setPasses(passes); }

void ShredderPresenter::removeFile(int index) { notifier_.removeFile(index); }

void ShredderPresenter::clearAll() { notifier_.clearAll(); }

void ShredderPresenter::reset() { notifier_.reset(); }

void ShredderPresenter::shred() { notifier_.shred(); }

}  // namespace zt::app::tools
