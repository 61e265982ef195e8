#include "core/router/page_stack.h"

#include "core/router/page_routes.h"

namespace zt::app {

int PageStack::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : depth(); }

QVariant PageStack::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= depth()) return {};
  const Entry& entry = entries_[static_cast<size_t>(index.row())];
  if (role == SourceRole) return page_routes::pushedPageUrl(entry.page);
  if (role == ArgumentRole) return entry.argument;
  return {};
}

QHash<int, QByteArray> PageStack::roleNames() const {
  return {{SourceRole, "page"}, {ArgumentRole, "argument"}};
}

void PageStack::push(PushedPage page, const QString& argument) {
  beginInsertRows({}, depth(), depth());
  entries_.push_back({page, argument});
  endInsertRows();
  emit depthChanged();
}

void PageStack::pop() {
  if (entries_.empty()) return;
  beginRemoveRows({}, depth() - 1, depth() - 1);
  entries_.pop_back();
  endRemoveRows();
  emit depthChanged();
}

void PageStack::clear() {
  if (entries_.empty()) return;
  beginResetModel();
  entries_.clear();
  endResetModel();
  emit depthChanged();
}

std::optional<PushedPage> PageStack::top() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.back().page;
}

}  // namespace zt::app
