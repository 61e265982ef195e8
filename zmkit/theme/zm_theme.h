#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "theme/theme_data.h"

namespace zt::kit {

// A theme as QML sees it: every colour and style a component reads, resolved with the
// kit's fallbacks. Theme objects are immutable and cached, so every property is constant;
// switching themes means pointing `Zm.theme` at another object.
class ZmTheme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Themes come from ZmThemes or the application theme")

 public:
  explicit ZmTheme(ThemeRef themeData, QObject* parent = nullptr);
  const ThemeData& themeData() const { return *m_data; }
  const ThemeRef& ref() const { return m_data; }

  // Colours and text styles, as the kit's components read them.
  // True when the colour scheme is dark.
  Q_PROPERTY(bool isDark READ isDark CONSTANT)
  bool isDark() const;
  // The scheme's primary (the accent).
  Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
  QColor primaryColor() const;
  // Marks drawn on the primary colour.
  Q_PROPERTY(QColor onPrimaryColor READ onPrimaryColor CONSTANT)
  QColor onPrimaryColor() const;
  // The scheme's secondary colour.
  Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
  QColor secondaryColor() const;
  // The accent at 25 %.
  Q_PROPERTY(QColor primaryContainer READ primaryContainer CONSTANT)
  QColor primaryContainer() const;
  // The scheme's on-surface colour.
  Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
  QColor onSurface() const;
  // On-surface variant, else on-surface.
  Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant CONSTANT)
  QColor onSurfaceVariant() const;
  // The scheme's error colour.
  Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)
  QColor errorColor() const;
  // Primary text.
  Q_PROPERTY(QColor textPrimary READ textPrimary CONSTANT)
  QColor textPrimary() const;
  // Secondary text.
  Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
  QColor textSecondary() const;
  // Hint text (secondary at 60 %).
  Q_PROPERTY(QColor textHint READ textHint CONSTANT)
  QColor textHint() const;
  // Ordinary border.
  Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
  QColor borderColor() const;
  // Emphasised border.
  Q_PROPERTY(QColor borderColorStrong READ borderColorStrong CONSTANT)
  QColor borderColorStrong() const;
  // Overlay over hovered elements.
  Q_PROPERTY(QColor hoverOverlay READ hoverOverlay CONSTANT)
  QColor hoverOverlay() const;
  // The kit's fixed hover overlay.
  Q_PROPERTY(QColor kitHoverOverlay READ kitHoverOverlay CONSTANT)
  QColor kitHoverOverlay() const;
  // The kit's fixed press overlay.
  Q_PROPERTY(QColor pressOverlay READ pressOverlay CONSTANT)
  QColor pressOverlay() const;
  // The kit's amber selection overlay.
  Q_PROPERTY(QColor selectedOverlay READ selectedOverlay CONSTANT)
  QColor selectedOverlay() const;
  // Error status colour.
  Q_PROPERTY(QColor statusError READ statusError CONSTANT)
  QColor statusError() const;
  // Warning status colour.
  Q_PROPERTY(QColor statusWarning READ statusWarning CONSTANT)
  QColor statusWarning() const;
  // Success status colour.
  Q_PROPERTY(QColor statusSuccess READ statusSuccess CONSTANT)
  QColor statusSuccess() const;
  // Info status colour.
  Q_PROPERTY(QColor statusInfo READ statusInfo CONSTANT)
  QColor statusInfo() const;
  // Page base colour.
  Q_PROPERTY(QColor baseColor READ baseColor CONSTANT)
  QColor baseColor() const;
  // Card and panel surface.
  Q_PROPERTY(QColor surfaceColor READ surfaceColor CONSTANT)
  QColor surfaceColor() const;
  // Window chrome.
  Q_PROPERTY(QColor chromeColor READ chromeColor CONSTANT)
  QColor chromeColor() const;
  // Fill of a card inside a card.
  Q_PROPERTY(QColor nestedSurface READ nestedSurface CONSTANT)
  QColor nestedSurface() const;
  // Page background of the component set.
  Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
  QColor pageBackground() const;
  // Card colour.
  Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
  QColor cardColor() const;
  // Divider colour.
  Q_PROPERTY(QColor dividerColor READ dividerColor CONSTANT)
  QColor dividerColor() const;
  // Dialog background.
  Q_PROPERTY(QColor dialogBackground READ dialogBackground CONSTANT)
  QColor dialogBackground() const;
  // Popup menu colour.
  Q_PROPERTY(QColor popupColor READ popupColor CONSTANT)
  QColor popupColor() const;
  // Icon colour (#9AA0A9 when the theme sets none).
  Q_PROPERTY(QColor iconColor READ iconColor CONSTANT)
  QColor iconColor() const;
  // Default icon size.
  Q_PROPERTY(double iconSize READ iconSize CONSTANT)
  double iconSize() const;
  // Selected tab label.
  Q_PROPERTY(QColor tabSelectedLabel READ tabSelectedLabel CONSTANT)
  QColor tabSelectedLabel() const;
  // Unselected tab label.
  Q_PROPERTY(QColor tabUnselectedLabel READ tabUnselectedLabel CONSTANT)
  QColor tabUnselectedLabel() const;
  // Tab indicator.
  Q_PROPERTY(QColor tabIndicator READ tabIndicator CONSTANT)
  QColor tabIndicator() const;
  // Selected chip fill.
  Q_PROPERTY(QColor chipSelected READ chipSelected CONSTANT)
  QColor chipSelected() const;
  // Focused input border.
  Q_PROPERTY(QColor inputFocusedBorder READ inputFocusedBorder CONSTANT)
  QColor inputFocusedBorder() const;
  // Scroll bar thumb at rest.
  Q_PROPERTY(QColor scrollbarThumb READ scrollbarThumb CONSTANT)
  QColor scrollbarThumb() const;
  // Scroll bar thumb while hovered.
  Q_PROPERTY(QColor scrollbarThumbHovered READ scrollbarThumbHovered CONSTANT)
  QColor scrollbarThumbHovered() const;
  // Scroll bar thumb while dragged.
  Q_PROPERTY(QColor scrollbarThumbDragged READ scrollbarThumbDragged CONSTANT)
  QColor scrollbarThumbDragged() const;
  // Whether the theme carries kit tokens.
  Q_PROPERTY(bool hasTokens READ hasTokens CONSTANT)
  bool hasTokens() const;
  // Whether the tokens carry an alert style.
  Q_PROPERTY(bool hasAlertStyle READ hasAlertStyle CONSTANT)
  bool hasAlertStyle() const;
  // The boxed alert look.
  Q_PROPERTY(zt::kit::AlertStyle alertStyle READ alertStyle CONSTANT)
  zt::kit::AlertStyle alertStyle() const;
  // Whether the tokens carry a badge style.
  Q_PROPERTY(bool hasBadgeStyle READ hasBadgeStyle CONSTANT)
  bool hasBadgeStyle() const;
  // The badge look.
  Q_PROPERTY(zt::kit::BadgeStyle badgeStyle READ badgeStyle CONSTANT)
  zt::kit::BadgeStyle badgeStyle() const;
  Q_PROPERTY(zt::kit::TextStyle displayLarge READ displayLarge CONSTANT)
  TextStyle displayLarge() const { return m_data->textTheme[0]; }
  Q_PROPERTY(zt::kit::TextStyle displayMedium READ displayMedium CONSTANT)
  TextStyle displayMedium() const { return m_data->textTheme[1]; }
  Q_PROPERTY(zt::kit::TextStyle displaySmall READ displaySmall CONSTANT)
  TextStyle displaySmall() const { return m_data->textTheme[2]; }
  Q_PROPERTY(zt::kit::TextStyle headlineLarge READ headlineLarge CONSTANT)
  TextStyle headlineLarge() const { return m_data->textTheme[3]; }
  Q_PROPERTY(zt::kit::TextStyle headlineMedium READ headlineMedium CONSTANT)
  TextStyle headlineMedium() const { return m_data->textTheme[4]; }
  Q_PROPERTY(zt::kit::TextStyle headlineSmall READ headlineSmall CONSTANT)
  TextStyle headlineSmall() const { return m_data->textTheme[5]; }
  Q_PROPERTY(zt::kit::TextStyle titleLarge READ titleLarge CONSTANT)
  TextStyle titleLarge() const { return m_data->textTheme[6]; }
  Q_PROPERTY(zt::kit::TextStyle titleMedium READ titleMedium CONSTANT)
  TextStyle titleMedium() const { return m_data->textTheme[7]; }
  Q_PROPERTY(zt::kit::TextStyle titleSmall READ titleSmall CONSTANT)
  TextStyle titleSmall() const { return m_data->textTheme[8]; }
  Q_PROPERTY(zt::kit::TextStyle bodyLarge READ bodyLarge CONSTANT)
  TextStyle bodyLarge() const { return m_data->textTheme[9]; }
  Q_PROPERTY(zt::kit::TextStyle bodyMedium READ bodyMedium CONSTANT)
  TextStyle bodyMedium() const { return m_data->textTheme[10]; }
  Q_PROPERTY(zt::kit::TextStyle bodySmall READ bodySmall CONSTANT)
  TextStyle bodySmall() const { return m_data->textTheme[11]; }
  Q_PROPERTY(zt::kit::TextStyle labelLarge READ labelLarge CONSTANT)
  TextStyle labelLarge() const { return m_data->textTheme[12]; }
  Q_PROPERTY(zt::kit::TextStyle labelMedium READ labelMedium CONSTANT)
  TextStyle labelMedium() const { return m_data->textTheme[13]; }
  Q_PROPERTY(zt::kit::TextStyle labelSmall READ labelSmall CONSTANT)
  TextStyle labelSmall() const { return m_data->textTheme[14]; }

 private:
  ThemeRef m_data;
};

}  // namespace zt::kit
