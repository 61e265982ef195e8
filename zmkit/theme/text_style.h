#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

namespace zt::kit {

// One text style: family (empty = platform default), size in pixels, weight (100..900,
// 0 = default), letter spacing in pixels, line height as a factor of the size, colour and
// whether digits are set with equal widths.
struct TextStyle {
  Q_GADGET
  QML_VALUE_TYPE(zmTextStyle)
  Q_PROPERTY(QString family MEMBER family)
  Q_PROPERTY(double size MEMBER size)
  Q_PROPERTY(int weight MEMBER weight)
  Q_PROPERTY(double letterSpacing MEMBER letterSpacing)
  Q_PROPERTY(double lineHeight MEMBER lineHeight)
  Q_PROPERTY(QColor color MEMBER color)
  Q_PROPERTY(bool tabular MEMBER tabular)
  // The line height in pixels (size x factor), what a Text's fixed line height takes.
  Q_PROPERTY(double linePixels READ linePixels)

 public:
  QString family;
  double size = 14;
  int weight = 400;
  double letterSpacing = 0;
  double lineHeight = 1.2;
  QColor color;
  bool tabular = false;

  double linePixels() const { return size * lineHeight; }
  bool operator==(const TextStyle&) const = default;
  Q_INVOKABLE zt::kit::TextStyle withColor(const QColor& c) const {
    TextStyle copy = *this;
    copy.color = c;
    return copy;
  }
  Q_INVOKABLE zt::kit::TextStyle withSize(double s) const {
    TextStyle copy = *this;
    copy.size = s;
    return copy;
  }
  Q_INVOKABLE zt::kit::TextStyle withWeight(int w) const {
    TextStyle copy = *this;
    copy.weight = w;
    return copy;
  }
};

// The fifteen roles of a text theme, in the order of the toolkit's text theme.
enum class TextRole {
  DisplayLarge,
  DisplayMedium,
  DisplaySmall,
  HeadlineLarge,
  HeadlineMedium,
  HeadlineSmall,
  TitleLarge,
  TitleMedium,
  TitleSmall,
  BodyLarge,
  BodyMedium,
  BodySmall,
  LabelLarge,
  LabelMedium,
  LabelSmall,
};
inline constexpr int kTextRoleCount = 15;

}  // namespace zt::kit
