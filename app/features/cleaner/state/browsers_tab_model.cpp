#include "features/cleaner/state/browsers_tab_model.h"

namespace zt::app::cleaner {

BrowsersTabModel::BrowsersTabModel(BrowserCleanNotifier& browsers,
                                   std::function<bool()> deleteToTrash, Context context,
                                   QObject* parent)
    : QObject(parent),
      browsers_(browsers),
      deleteToTrash_(std::move(deleteToTrash)),
      context_(std::move(context)) {
  connect(&browsers_, &BrowserCleanNotifier::stateChanged, this, &BrowsersTabModel::changed);
}

void BrowsersTabModel::opened() {
  const BrowserCleanState& state = browsers_.state();
  if (!state.data && !state.isScanning) browsers_.scan();
}

void BrowsersTabModel::toggleSelectAll() {
  if (browsers_.state().selectedItems.isEmpty()) {
    browsers_.selectAll();
  } else {
    browsers_.deselectAll();
  }
}

void BrowsersTabModel::toggleBrowser(int browser) {
  if (browser < 0 || browser >= static_cast<int>(kBrowsers.size())) return;
  browsers_.toggleAllForBrowser(kBrowsers[static_cast<std::size_t>(browser)]);
}

void BrowsersTabModel::prepareClean() {
  wordConfirmation();
  // A browser started since the scan keeps its data: the dialog, the footer and the button
  // say so as soon as the processes are read again.
  browsers_.refreshInUse().then(this, [this] { wordConfirmation(); });
}

void BrowsersTabModel::wordConfirmation() {
  const bool toTrash = deleteToTrash_ ? deleteToTrash_() : true;
  confirmation_ = browsersConfirmView(browsers_.state(), toTrash, context_());
  emit confirmationChanged();
}

}  // namespace zt::app::cleaner
