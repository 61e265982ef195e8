#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "theme/theme_data.h"

namespace zt::kit {

// A theme as QML sees it: every colour and style a component reads, resolved with the
// kit's fallbacks. The cached theme objects never change; an animated theme replaces its
// data while it cross-fades and announces that with `changed`.
class ZmTheme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Themes come from ZmThemes or the application theme")

 signals:
  void changed();

 public:
  explicit ZmTheme(ThemeRef themeData, QObject* parent = nullptr);
  const ThemeData& themeData() const { return *m_data; }
  const ThemeRef& ref() const { return m_data; }

  // Colours and text styles, as the kit's components read them.
  // True when the colour scheme is dark.
  Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
  bool isDark() const;
  // The scheme's primary (the accent).
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
  QColor primaryColor() const;
  // Marks drawn on the primary colour.
  Q_PROPERTY(QColor onPrimaryColor READ onPrimaryColor NOTIFY changed)
  QColor onPrimaryColor() const;
  // The scheme's secondary colour.
  Q_PROPERTY(QColor secondaryColor READ secondaryColor NOTIFY changed)
  QColor secondaryColor() const;
  // The accent at 25 %.
  Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY changed)
  QColor primaryContainer() const;
  // The scheme's on-surface colour.
  Q_PROPERTY(QColor onSurface READ onSurface NOTIFY changed)
  QColor onSurface() const;
  // On-surface variant, else on-surface.
  Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY changed)
  QColor onSurfaceVariant() const;
  // The scheme's error colour.
  Q_PROPERTY(QColor errorColor READ errorColor NOTIFY changed)
  QColor errorColor() const;
  // Primary text.
  Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
  QColor textPrimary() const;
  // Secondary text.
  Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
  QColor textSecondary() const;
  // Hint text (secondary at 60 %).
  Q_PROPERTY(QColor textHint READ textHint NOTIFY changed)
  QColor textHint() const;
  // Ordinary border.
  Q_PROPERTY(QColor borderColor READ borderColor NOTIFY changed)
  QColor borderColor() const;
  // Emphasised border.
  Q_PROPERTY(QColor borderColorStrong READ borderColorStrong NOTIFY changed)
  QColor borderColorStrong() const;
  // Overlay over hovered elements.
  Q_PROPERTY(QColor hoverOverlay READ hoverOverlay NOTIFY changed)
  QColor hoverOverlay() const;
  // The kit's fixed hover overlay.
  Q_PROPERTY(QColor kitHoverOverlay READ kitHoverOverlay NOTIFY changed)
  QColor kitHoverOverlay() const;
  // The kit's fixed press overlay.
  Q_PROPERTY(QColor pressOverlay READ pressOverlay NOTIFY changed)
  QColor pressOverlay() const;
  // The kit's amber selection overlay.
  Q_PROPERTY(QColor selectedOverlay READ selectedOverlay NOTIFY changed)
  QColor selectedOverlay() const;
  // Error status colour.
  Q_PROPERTY(QColor statusError READ statusError NOTIFY changed)
  QColor statusError() const;
  // Warning status colour.
  Q_PROPERTY(QColor statusWarning READ statusWarning NOTIFY changed)
  QColor statusWarning() const;
  // Success status colour.
  Q_PROPERTY(QColor statusSuccess READ statusSuccess NOTIFY changed)
  QColor statusSuccess() const;
  // Info status colour.
  Q_PROPERTY(QColor statusInfo READ statusInfo NOTIFY changed)
  QColor statusInfo() const;
  // Page base colour.
  Q_PROPERTY(QColor baseColor READ baseColor NOTIFY changed)
  QColor baseColor() const;
  // Card and panel surface.
  Q_PROPERTY(QColor surfaceColor READ surfaceColor NOTIFY changed)
  QColor surfaceColor() const;
  // Window chrome.
  Q_PROPERTY(QColor chromeColor READ chromeColor NOTIFY changed)
  QColor chromeColor() const;
  // Fill of a card inside a card.
  Q_PROPERTY(QColor nestedSurface READ nestedSurface NOTIFY changed)
  QColor nestedSurface() const;
  // Page background of the component set.
  Q_PROPERTY(QColor pageBackground READ pageBackground NOTIFY changed)
  QColor pageBackground() const;
  // Card colour.
  Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
  QColor cardColor() const;
  // Divider colour.
  Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
  QColor dividerColor() const;
  // Dialog background.
  Q_PROPERTY(QColor dialogBackground READ dialogBackground NOTIFY changed)
  QColor dialogBackground() const;
  // Popup menu colour.
  Q_PROPERTY(QColor popupColor READ popupColor NOTIFY changed)
  QColor popupColor() const;
  // Icon colour (#9AA0A9 when the theme sets none).
  Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
  QColor iconColor() const;
  // Default icon size.
  Q_PROPERTY(double iconSize READ iconSize NOTIFY changed)
  double iconSize() const;
  // Selected tab label.
  Q_PROPERTY(QColor tabSelectedLabel READ tabSelectedLabel NOTIFY changed)
  QColor tabSelectedLabel() const;
  // Unselected tab label.
  Q_PROPERTY(QColor tabUnselectedLabel READ tabUnselectedLabel NOTIFY changed)
  QColor tabUnselectedLabel() const;
  // Tab indicator.
  Q_PROPERTY(QColor tabIndicator READ tabIndicator NOTIFY changed)
  QColor tabIndicator() const;
  // Selected chip fill.
  Q_PROPERTY(QColor chipSelected READ chipSelected NOTIFY changed)
  QColor chipSelected() const;
  // Focused input border.
  Q_PROPERTY(QColor inputFocusedBorder READ inputFocusedBorder NOTIFY changed)
  QColor inputFocusedBorder() const;
  // Scroll bar thumb at rest.
  Q_PROPERTY(QColor scrollbarThumb READ scrollbarThumb NOTIFY changed)
  QColor scrollbarThumb() const;
  // Scroll bar thumb while hovered.
  Q_PROPERTY(QColor scrollbarThumbHovered READ scrollbarThumbHovered NOTIFY changed)
  QColor scrollbarThumbHovered() const;
  // Scroll bar thumb while dragged.
  Q_PROPERTY(QColor scrollbarThumbDragged READ scrollbarThumbDragged NOTIFY changed)
  QColor scrollbarThumbDragged() const;
  // Whether the theme carries kit tokens.
  Q_PROPERTY(bool hasTokens READ hasTokens NOTIFY changed)
  bool hasTokens() const;
  // Whether the tokens carry an alert style.
  Q_PROPERTY(bool hasAlertStyle READ hasAlertStyle NOTIFY changed)
  bool hasAlertStyle() const;
  // The boxed alert look.
  Q_PROPERTY(zt::kit::AlertStyle alertStyle READ alertStyle NOTIFY changed)
  zt::kit::AlertStyle alertStyle() const;
  // Whether the tokens carry a badge style.
  Q_PROPERTY(bool hasBadgeStyle READ hasBadgeStyle NOTIFY changed)
  bool hasBadgeStyle() const;
  // The badge look.
  Q_PROPERTY(zt::kit::BadgeStyle badgeStyle READ badgeStyle NOTIFY changed)
  zt::kit::BadgeStyle badgeStyle() const;
  Q_PROPERTY(zt::kit::TextStyle displayLarge READ displayLarge NOTIFY changed)
  TextStyle displayLarge() const { return m_data->textTheme[0]; }
  Q_PROPERTY(zt::kit::TextStyle displayMedium READ displayMedium NOTIFY changed)
  TextStyle displayMedium() const { return m_data->textTheme[1]; }
  Q_PROPERTY(zt::kit::TextStyle displaySmall READ displaySmall NOTIFY changed)
  TextStyle displaySmall() const { return m_data->textTheme[2]; }
  Q_PROPERTY(zt::kit::TextStyle headlineLarge READ headlineLarge NOTIFY changed)
  TextStyle headlineLarge() const { return m_data->textTheme[3]; }
  Q_PROPERTY(zt::kit::TextStyle headlineMedium READ headlineMedium NOTIFY changed)
  TextStyle headlineMedium() const { return m_data->textTheme[4]; }
  Q_PROPERTY(zt::kit::TextStyle headlineSmall READ headlineSmall NOTIFY changed)
  TextStyle headlineSmall() const { return m_data->textTheme[5]; }
  Q_PROPERTY(zt::kit::TextStyle titleLarge READ titleLarge NOTIFY changed)
  TextStyle titleLarge() const { return m_data->textTheme[6]; }
  Q_PROPERTY(zt::kit::TextStyle titleMedium READ titleMedium NOTIFY changed)
  TextStyle titleMedium() const { return m_data->textTheme[7]; }
  Q_PROPERTY(zt::kit::TextStyle titleSmall READ titleSmall NOTIFY changed)
  TextStyle titleSmall() const { return m_data->textTheme[8]; }
  Q_PROPERTY(zt::kit::TextStyle bodyLarge READ bodyLarge NOTIFY changed)
  TextStyle bodyLarge() const { return m_data->textTheme[9]; }
  Q_PROPERTY(zt::kit::TextStyle bodyMedium READ bodyMedium NOTIFY changed)
  TextStyle bodyMedium() const { return m_data->textTheme[10]; }
  Q_PROPERTY(zt::kit::TextStyle bodySmall READ bodySmall NOTIFY changed)
  TextStyle bodySmall() const { return m_data->textTheme[11]; }
  Q_PROPERTY(zt::kit::TextStyle labelLarge READ labelLarge NOTIFY changed)
  TextStyle labelLarge() const { return m_data->textTheme[12]; }
  Q_PROPERTY(zt::kit::TextStyle labelMedium READ labelMedium NOTIFY changed)
  TextStyle labelMedium() const { return m_data->textTheme[13]; }
  Q_PROPERTY(zt::kit::TextStyle labelSmall READ labelSmall NOTIFY changed)
  TextStyle labelSmall() const { return m_data->textTheme[14]; }
  // The look of the interactive controls under this theme.
  Q_PROPERTY(zt::kit::ComponentStyles components READ components NOTIFY changed)
  ComponentStyles components() const { return m_data->components; }

 protected:
  // Shows other data (an animated theme's next frame).
  void setThemeData(ThemeRef themeData);

 private:
  ThemeRef m_data;
};

}  // namespace zt::kit
