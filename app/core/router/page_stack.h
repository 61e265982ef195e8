#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

#include "core/router/page_routes.h"

namespace zt::app {

// The pages pushed over the window, newest last: the newest shows until it is popped,
// which uncovers the one below. Also carries the request to show the About dialog, which
// can come from the application menu at any time.
class PageStack : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the shell scope")
  // The number of pushed pages.
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

 public:
  enum Role { SourceRole = Qt::UserRole + 1, ArgumentRole };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int depth() const { return static_cast<int>(entries_.size()); }
  // The page's argument (for a legal document, its type) travels as a text.
  void push(PushedPage page, const QString& argument = QString());
  Q_INVOKABLE void pop();
  Q_INVOKABLE void clear();
  std::optional<PushedPage> top() const;

  // Asks the window to show the About dialog.
  Q_INVOKABLE void requestAbout() { emit aboutRequested(); }

 signals:
  void depthChanged();
  void aboutRequested();

 private:
  struct Entry {
    PushedPage page;
    QString argument;
  };
  std::vector<Entry> entries_;
};

}  // namespace zt::app
