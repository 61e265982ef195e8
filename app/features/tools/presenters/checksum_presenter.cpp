#include "features/tools/presenters/checksum_presenter.h"

#include <QPointer>

#include "l10n/localization_scope.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/path_text.h"

namespace zt::app::tools {

ChecksumPresenter::ChecksumPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), services_(services), notifier_(*services.core) {
  connect(&notifier_, &ChecksumNotifier::stateChanged, this, &ChecksumPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &ChecksumPresenter::changed);
}

ChecksumToolView ChecksumPresenter::view() const {
  return checksumToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

void ChecksumPresenter::pickFile() {
  if (notifier_.state().status == ChecksumStatus::computing) return;
  QPointer<ChecksumPresenter> alive(this);
  services_.files().pickFile(LocalizationScope::shared().tr()->toolChecksum_pickPrompt(),
                             [alive](std::optional<QString> path) {
                               if (alive && path && !path->isEmpty()) {
                                 alive->chooseFile(pathTextOf(*path));
                               }
                             });
}

void ChecksumPresenter::chooseFile(const QString& path) {
  notifier_.selectFile(path);
  notifier_.compute();
}

void ChecksumPresenter::setCompareHash(const QString& text) { notifier_.setCompareHash(text); }

void ChecksumPresenter::clear() { notifier_.reset(); }

void ChecksumPresenter::copyDigest(int row) {
  const QList<DigestRowView> digests = view().digests;
  if (row >= 0 && row < digests.size()) services_.desktop->copy(digests.at(row).digest);
}

}  // namespace zt::app::tools
