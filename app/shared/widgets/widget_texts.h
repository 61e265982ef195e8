#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zt::app {

// The catalogue texts the shared widgets show (common_working, common_loading,
// common_progressSemantics, common_largeListWarning, common_largeListExpandAnyway). The
// catalogue installs a lookup; without one, or for a key it does not answer, English.
// Arguments are written as {name} in the looked-up text.
class WidgetTexts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Bumped whenever the lookup changes, so bindings re-read.
  Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

 public:
  using Lookup = std::function<std::optional<QString>(const QString& key)>;
  static WidgetTexts* instance();
  static WidgetTexts* create(QQmlEngine*, QJSEngine*);

  void install(Lookup lookup);
  int revision() const { return m_revision; }

  Q_INVOKABLE QString working() const;
  Q_INVOKABLE QString loading() const;
  Q_INVOKABLE QString progressSemantics(int percent) const;
  Q_INVOKABLE QString largeListWarning(int count) const;
  Q_INVOKABLE QString largeListExpandAnyway() const;

 signals:
  void revisionChanged();

 private:
  explicit WidgetTexts(QObject* parent = nullptr) : QObject(parent) {}
  QString text(const QString& key, const QString& english) const;
  Lookup m_lookup;
  int m_revision = 0;
};

}  // namespace zt::app
