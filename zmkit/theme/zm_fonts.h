#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace zt::kit {

// The kit's bundled faces, registered with the font database on first use. Components
// name families through these properties; the short names "SpaceGrotesk",
// "AtkinsonHyperlegible", "JetBrainsMono" and "Lucide" resolve to them as well.
class ZmFonts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Display and headline face.
  Q_PROPERTY(QString display READ display CONSTANT)
  // Body and label face.
  Q_PROPERTY(QString body READ body CONSTANT)
  // Numbers, codes and captions.
  Q_PROPERTY(QString mono READ mono CONSTANT)
  // The icon font, addressed by code point.
  Q_PROPERTY(QString icons READ icons CONSTANT)

 public:
  static ZmFonts* instance();
  static ZmFonts* create(QQmlEngine*, QJSEngine*);
  // Registers the bundled files once; returns false when any file failed to load.
  static bool ensureLoaded();
  QString display() const;
  QString body() const;
  QString mono() const;
  QString icons() const;
  // The icon font's text for a code point.
  Q_INVOKABLE static QString glyph(int codePoint);

 private:
  ZmFonts();
};

}  // namespace zt::kit
