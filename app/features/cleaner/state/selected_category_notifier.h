#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <optional>

#include "features/cleaner/models/junk_categories.h"

namespace zt::app::cleaner {

// The active junk category: the one whose files the Junk tab's detail panel shows. Not
// the same as a ticked category. Lives for the whole run of the application.
class SelectedCategoryNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shared by the cleaner page; handed in from C++")
  // The active category's identifier ("userCache", …), empty when there is none.
  Q_PROPERTY(QString category READ categoryId WRITE selectId NOTIFY stateChanged)

 public:
  explicit SelectedCategoryNotifier(QObject* parent = nullptr);

  std::optional<ScanCategory> state() const { return state_; }
  QString categoryId() const;
  void select(std::optional<ScanCategory> category);
  // An unknown identifier clears the choice.
  Q_INVOKABLE void selectId(const QString& identifier);

 signals:
  void stateChanged();

 private:
  std::optional<ScanCategory> state_;
};

}  // namespace zt::app::cleaner
