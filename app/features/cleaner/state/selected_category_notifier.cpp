#include "features/cleaner/state/selected_category_notifier.h"

namespace zt::app::cleaner {

SelectedCategoryNotifier::SelectedCategoryNotifier(QObject* parent) : QObject(parent) {}

QString SelectedCategoryNotifier::categoryId() const {
  return state_ ? categoryIdentifier(*state_) : QString();
}

void SelectedCategoryNotifier::select(std::optional<ScanCategory> category) {
  if (category == state_) return;
  state_ = category;
  emit stateChanged();
}

void SelectedCategoryNotifier::selectId(const QString& identifier) {
  select(categoryFromIdentifier(identifier));
}

}  // namespace zt::app::cleaner
