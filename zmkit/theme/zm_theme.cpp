#include "theme/zm_theme.h"

namespace zt::kit {

ZmTheme::ZmTheme(ThemeRef themeData, QObject* parent)
    : QObject(parent), m_data(std::move(themeData)) {}

void ZmTheme::setThemeData(ThemeRef themeData) {
  if (themeData == m_data) return;
  m_data = std::move(themeData);
  emit changed();
}

bool ZmTheme::isDark() const { return m_data->scheme.dark; }
QColor ZmTheme::primaryColor() const { return m_data->scheme.primary; }
QColor ZmTheme::onPrimaryColor() const { return m_data->scheme.onPrimary; }
QColor ZmTheme::secondaryColor() const { return m_data->scheme.secondary; }
QColor ZmTheme::primaryContainer() const { return m_data->scheme.primaryContainer; }
QColor ZmTheme::onSurface() const { return m_data->scheme.onSurface; }
QColor ZmTheme::onSurfaceVariant() const {
  return m_data->scheme.onSurfaceVariant.value_or(m_data->scheme.onSurface);
}
QColor ZmTheme::errorColor() const { return m_data->scheme.error; }
QColor ZmTheme::textPrimary() const { return theme_colours::textPrimary(*m_data); }
QColor ZmTheme::textSecondary() const { return theme_colours::textSecondary(*m_data); }
QColor ZmTheme::textHint() const { return theme_colours::textHint(*m_data); }
QColor ZmTheme::borderColor() const { return theme_colours::borderColor(*m_data); }
QColor ZmTheme::borderColorStrong() const { return theme_colours::borderColorStrong(*m_data); }
QColor ZmTheme::hoverOverlay() const { return theme_colours::hoverOverlay(*m_data); }
QColor ZmTheme::kitHoverOverlay() const { return app_colours::hoverOverlay(m_data->scheme.dark); }
QColor ZmTheme::pressOverlay() const { return app_colours::pressOverlay(m_data->scheme.dark); }
QColor ZmTheme::selectedOverlay() const {
  return app_colours::selectedOverlay(m_data->scheme.dark);
}
QColor ZmTheme::statusError() const { return theme_colours::statusError(*m_data); }
QColor ZmTheme::statusWarning() const { return theme_colours::statusWarning(*m_data); }
QColor ZmTheme::statusSuccess() const { return theme_colours::statusSuccess(*m_data); }
QColor ZmTheme::statusInfo() const { return theme_colours::statusInfo(*m_data); }
QColor ZmTheme::baseColor() const { return theme_colours::baseOf(*m_data); }
QColor ZmTheme::surfaceColor() const { return theme_colours::surfaceOf(*m_data); }
QColor ZmTheme::chromeColor() const { return theme_colours::chromeOf(*m_data); }
QColor ZmTheme::nestedSurface() const { return theme_colours::nestedSurfaceOf(*m_data); }
QColor ZmTheme::pageBackground() const { return m_data->pageBackground; }
QColor ZmTheme::cardColor() const { return m_data->cardColor; }
QColor ZmTheme::dividerColor() const { return m_data->dividerColor; }
QColor ZmTheme::dialogBackground() const { return m_data->dialogBackground; }
QColor ZmTheme::popupColor() const { return m_data->popupColor; }
QColor ZmTheme::iconColor() const { return m_data->iconColor.value_or(QColor(0xFF9AA0A9u)); }
double ZmTheme::iconSize() const { return m_data->iconSize; }
QColor ZmTheme::tabSelectedLabel() const { return m_data->tabSelectedLabel; }
QColor ZmTheme::tabUnselectedLabel() const { return m_data->tabUnselectedLabel; }
QColor ZmTheme::tabIndicator() const { return m_data->tabIndicator; }
QColor ZmTheme::chipSelected() const { return m_data->chipSelected; }
QColor ZmTheme::inputFocusedBorder() const { return m_data->inputFocusedBorder; }
QColor ZmTheme::scrollbarThumb() const { return m_data->scrollbarThumb; }
QColor ZmTheme::scrollbarThumbHovered() const { return m_data->scrollbarThumbHovered; }
QColor ZmTheme::scrollbarThumbDragged() const { return m_data->scrollbarThumbDragged; }
bool ZmTheme::hasTokens() const { return m_data->tokens.has_value(); }
bool ZmTheme::hasAlertStyle() const { return m_data->tokens && m_data->tokens->alertStyle; }
zt::kit::AlertStyle ZmTheme::alertStyle() const {
  return (m_data->tokens && m_data->tokens->alertStyle) ? *m_data->tokens->alertStyle
                                                        : AlertStyle{};
}
bool ZmTheme::hasBadgeStyle() const { return m_data->tokens && m_data->tokens->badgeStyle; }
zt::kit::BadgeStyle ZmTheme::badgeStyle() const {
  return (m_data->tokens && m_data->tokens->badgeStyle) ? *m_data->tokens->badgeStyle
                                                        : BadgeStyle{};
}

}  // namespace zt::kit
