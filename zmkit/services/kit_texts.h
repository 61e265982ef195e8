#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// The kit's own texts as its components read them: `KitTexts.texts.dialogClose`. They come
// from the kit text table of the language in force (`ZmKitText`), or from a lookup installed
// with `install`; a key neither answers reads in English.
class KitTexts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Every kit text by key, in the installed language.
  Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)

 public:
  using Lookup = std::function<std::optional<QString>(const QString& key)>;

  static KitTexts* instance();
  static KitTexts* create(QQmlEngine*, QJSEngine*);

  // The keys the kit reads.
  static const QStringList& keys();
  // English text of a key (empty for an unknown key).
  static QString english(const QString& key);

  // Replaces the lookup (call again when the language changes); an empty function restores
  // English.
  void install(Lookup lookup);
  QString text(const QString& key) const;
  QVariantMap texts() const { return m_texts; }

 signals:
  void textsChanged();

 private:
  explicit KitTexts(QObject* parent = nullptr) : QObject(parent) {}
  void rebuild();
  Lookup m_lookup;
  QVariantMap m_texts;
};

}  // namespace zt::kit
