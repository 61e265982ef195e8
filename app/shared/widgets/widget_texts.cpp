#include "shared/widgets/widget_texts.h"

#include <QLocale>
#include <QQmlEngine>

namespace zt::app {

WidgetTexts* WidgetTexts::instance() {
  static WidgetTexts* texts = new WidgetTexts();
  return texts;
}

WidgetTexts* WidgetTexts::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

void WidgetTexts::install(Lookup lookup) {
  m_lookup = std::move(lookup);
  ++m_revision;
  emit revisionChanged();
}

QString WidgetTexts::text(const QString& key, const QString& english) const {
  if (m_lookup) {
    if (auto found = m_lookup(key); found && !found->isEmpty()) return *found;
  }
  return english;
}

QString WidgetTexts::working() const {
  return text(QStringLiteral("common_working"), QStringLiteral("working"));
}
QString WidgetTexts::loading() const {
  return text(QStringLiteral("common_loading"), QStringLiteral("Loading..."));
}

QString WidgetTexts::progressSemantics(int percent) const {
  return text(QStringLiteral("common_progressSemantics"), QStringLiteral("Progress: {n}%"))
      .replace(QStringLiteral("{n}"), QString::number(percent));
}

QString WidgetTexts::largeListWarning(int count) const {
  return text(QStringLiteral("common_largeListWarning"),
              QStringLiteral("{count} items, expanding this list may freeze the app."))
      .replace(QStringLiteral("{count}"), QLocale().toString(count));
}

QString WidgetTexts::largeListExpandAnyway() const {
  return text(QStringLiteral("common_largeListExpandAnyway"), QStringLiteral("Expand anyway"));
}

}  // namespace zt::app
