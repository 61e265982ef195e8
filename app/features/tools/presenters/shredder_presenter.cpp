#include "features/tools/presenters/shredder_presenter.h"

#include <QFileInfo>
#include <QPointer>

#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"

namespace zt::app::tools {

std::optional<qint64> regularFileSize(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return std::nullopt;
  return info.size();
}

ShredderPresenter::ShredderPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), services_(services), notifier_(*services.core, regularFileSize) {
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
                                if (alive && !paths.isEmpty()) alive->notifier_.addPaths(paths);
                              });
}

void ShredderPresenter::setPasses(int passes) { notifier_.setPasses(passes); }

void ShredderPresenter::removeFile(int index) { notifier_.removeFile(index); }

void ShredderPresenter::clearAll() { notifier_.clearAll(); }

void ShredderPresenter::reset() { notifier_.reset(); }

void ShredderPresenter::shred() { notifier_.shred(); }

}  // namespace zt::app::tools
