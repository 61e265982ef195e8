#include "theme/zm_theme.h"

namespace zt::kit {

ZmTheme::ZmTheme(ThemeRef spec, QObject* parent) : QObject(parent), m_spec(std::move(spec)) {}

bool ZmTheme::isDark() const { return m_spec->scheme.dark; }
QColor ZmTheme::primaryColor() const { return m_spec->scheme.primary; }
QColor ZmTheme::onPrimaryColor() const { return m_spec->scheme.onPrimary; }
QColor ZmTheme::secondaryColor() const { return m_spec->scheme.secondary; }
QColor ZmTheme::primaryContainer() const { return m_spec->scheme.primaryContainer; }
QColor ZmTheme::onSurface() const { return m_spec->scheme.onSurface; }
QColor ZmTheme::onSurfaceVariant() const { return m_spec->scheme.onSurfaceVariant.value_or(m_spec->scheme.onSurface); }
QColor ZmTheme::errorColor() const { return m_spec->scheme.error; }
QColor ZmTheme::textPrimary() const { return theme_colours::textPrimary(*m_spec); }
QColor ZmTheme::textSecondary() const { return theme_colours::textSecondary(*m_spec); }
QColor ZmTheme::textHint() const { return theme_colours::textHint(*m_spec); }
QColor ZmTheme::borderColor() const { return theme_colours::borderColor(*m_spec); }
QColor ZmTheme::borderColorStrong() const { return theme_colours::borderColorStrong(*m_spec); }
QColor ZmTheme::hoverOverlay() const { return theme_colours::hoverOverlay(*m_spec); }
QColor ZmTheme::kitHoverOverlay() const { return app_colours::hoverOverlay(m_spec->scheme.dark); }
QColor ZmTheme::pressOverlay() const { return app_colours::pressOverlay(m_spec->scheme.dark); }
QColor ZmTheme::selectedOverlay() const { return app_colours::selectedOverlay(m_spec->scheme.dark); }
QColor ZmTheme::statusError() const { return theme_colours::statusError(*m_spec); }
QColor ZmTheme::statusWarning() const { return theme_colours::statusWarning(*m_spec); }
QColor ZmTheme::statusSuccess() const { return theme_colours::statusSuccess(*m_spec); }
QColor ZmTheme::statusInfo() const { return theme_colours::statusInfo(*m_spec); }
QColor ZmTheme::baseColor() const { return theme_colours::baseOf(*m_spec); }
QColor ZmTheme::surfaceColor() const { return theme_colours::surfaceOf(*m_spec); }
QColor ZmTheme::chromeColor() const { return theme_colours::chromeOf(*m_spec); }
QColor ZmTheme::nestedSurface() const { return theme_colours::nestedSurfaceOf(*m_spec); }
QColor ZmTheme::pageBackground() const { return m_spec->pageBackground; }
QColor ZmTheme::cardColor() const { return m_spec->cardColor; }
QColor ZmTheme::dividerColor() const { return m_spec->dividerColor; }
QColor ZmTheme::dialogBackground() const { return m_spec->dialogBackground; }
QColor ZmTheme::popupColor() const { return m_spec->popupColor; }
QColor ZmTheme::iconColor() const { return m_spec->iconColor.value_or(QColor(0xFF9AA0A9u)); }
double ZmTheme::iconSize() const { return m_spec->iconSize; }
QColor ZmTheme::tabSelectedLabel() const { return m_spec->tabSelectedLabel; }
QColor ZmTheme::tabUnselectedLabel() const { return m_spec->tabUnselectedLabel; }
QColor ZmTheme::tabIndicator() const { return m_spec->tabIndicator; }
QColor ZmTheme::chipSelected() const { return m_spec->chipSelected; }
QColor ZmTheme::inputFocusedBorder() const { return m_spec->inputFocusedBorder; }
QColor ZmTheme::scrollbarThumb() const { return m_spec->scrollbarThumb; }
QColor ZmTheme::scrollbarThumbHovered() const { return m_spec->scrollbarThumbHovered; }
QColor ZmTheme::scrollbarThumbDragged() const { return m_spec->scrollbarThumbDragged; }
bool ZmTheme::hasTokens() const { return m_spec->tokens.has_value(); }
bool ZmTheme::hasAlertStyle() const { return m_spec->tokens && m_spec->tokens->alertStyle; }
zt::kit::AlertStyle ZmTheme::alertStyle() const { return (m_spec->tokens && m_spec->tokens->alertStyle) ? *m_spec->tokens->alertStyle : AlertStyle{}; }
bool ZmTheme::hasBadgeStyle() const { return m_spec->tokens && m_spec->tokens->badgeStyle; }
zt::kit::BadgeStyle ZmTheme::badgeStyle() const { return (m_spec->tokens && m_spec->tokens->badgeStyle) ? *m_spec->tokens->badgeStyle : BadgeStyle{}; }

}  // namespace zt::kit
