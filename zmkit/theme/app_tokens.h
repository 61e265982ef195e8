#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <optional>

#include "theme/text_style.h"

namespace zt::kit {

// A colour for each brightness; readers pick by the active scheme.
struct ColourPair {
  Q_GADGET
  Q_PROPERTY(QColor dark MEMBER dark)
  Q_PROPERTY(QColor light MEMBER light)
 public:
  QColor dark;
  QColor light;
  QColor pick(bool isDark) const { return isDark ? dark : light; }
  bool operator==(const ColourPair&) const = default;
};

struct AlertStyle {
  Q_GADGET
  Q_PROPERTY(QColor fill MEMBER fill)
  Q_PROPERTY(double iconGap MEMBER iconGap)
  Q_PROPERTY(double iconSize MEMBER iconSize)
  Q_PROPERTY(zt::kit::TextStyle messageStyle MEMBER messageStyle)
  Q_PROPERTY(double paddingH MEMBER paddingH)
  Q_PROPERTY(double paddingV MEMBER paddingV)
  Q_PROPERTY(double radius MEMBER radius)
  Q_PROPERTY(zt::kit::TextStyle titleStyle MEMBER titleStyle)
 public:
  QColor fill;
  double iconGap = 10;
  double iconSize = 18;
  TextStyle messageStyle;
  double paddingH = 14;
  double paddingV = 12;
  double radius = 4;
  TextStyle titleStyle;
  bool operator==(const AlertStyle&) const = default;
};

struct BadgeStyle {
  Q_GADGET
  Q_PROPERTY(QColor fill MEMBER fill)
  Q_PROPERTY(zt::kit::TextStyle labelStyle MEMBER labelStyle)
  Q_PROPERTY(double paddingH MEMBER paddingH)
  Q_PROPERTY(double paddingV MEMBER paddingV)
  Q_PROPERTY(double radius MEMBER radius)
 public:
  QColor fill;
  TextStyle labelStyle;
  double paddingH = 6;
  double paddingV = 2;
  double radius = 2;
  bool operator==(const BadgeStyle&) const = default;
};

// The design tokens a theme carries for the kit's components.
struct AppTokens {
  QColor base;
  QColor surface;
  QColor chrome;
  QColor textSecondary;
  QColor border;
  QColor borderStrong;
  QColor hoverOverlay;
  ColourPair success;
  ColourPair warning;
  ColourPair error;
  ColourPair info;
  QColor nestedSurface;
  std::optional<AlertStyle> alertStyle;
  std::optional<BadgeStyle> badgeStyle;

  bool operator==(const AppTokens&) const = default;

  // Colours interpolate by t; the two style records switch whole at t = 0.5 (a t that is not
  // a number switches too). Without `other` the receiver is returned.
  AppTokens lerp(const std::optional<AppTokens>& other, double t) const;
};

}  // namespace zt::kit
