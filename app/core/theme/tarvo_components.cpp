#include "core/theme/tarvo_components.h"

#include "theme/accent_palette.h"
#include "theme/colour_math.h"

namespace zt::app::tarvo_components {

using kit::TextRole;
using kit::withAlpha;

namespace {

kit::TextStyle sized(kit::TextStyle style, double size) {
  style.size = size;
  return style;
}

}  // namespace

QColor scrim(bool dark) {
  return dark ? kit::argb(0x9E000000) : withAlpha(kit::argb(0xFF191B1C), 0.40);
}

QColor float1(bool dark) {
  return dark ? kit::argb(0x66000000) : withAlpha(kit::argb(0xFF191B1C), 0.14);
}

kit::ComponentStyles styles(const kit::ThemeData& theme, const TarvoSurfaces& s,
                            const StatusColours& status) {
  const QColor accent = theme.scheme.primary;
  const QColor none(Qt::transparent);
  // Scroll bars keep the kit's look on the accent.
  kit::ComponentStyles c = theme.components;
  c.accent = accent;
  c.onAccent = s.onAccent;
  c.disabledContent = withAlpha(s.ink, 0.38);
  c.disabledContainer = withAlpha(s.ink, 0.12);
  c.overlayPressed = c.filledOverlayPressed = s.statePressed();
  c.overlayHovered = c.filledOverlayHovered = s.stateHover();
  c.plainOverlayPressed = c.plainOverlayHovered = none;
  c.filledFill = accent;
  c.filledLabel = s.onAccent;
  c.destructiveFill = status.critical;
  c.destructiveLabel = kit::accent_palette::foregroundOn(status.critical);
  c.secondaryFill = s.control;
  c.secondaryFillHovered = s.controlHover;
  c.secondaryFillPressed = s.controlPressed;
  c.secondaryLabel = s.ink;
  c.buttonDisabledFill = s.well;
  c.buttonDisabledLabel = s.inkMuted;
  c.textButtonLabel = s.ink;
  c.iconButtonIcon = s.inkMuted;
  c.iconButtonIconActive = s.ink;
  c.iconButtonIconDisabled = withAlpha(s.inkMuted, 0.45);
  c.switchTrackOn = accent;
  c.switchTrackOff = s.controlPressed;
  c.switchThumbOn = s.onAccent;
  c.switchThumbOff = s.surface;
  c.checkboxFill = accent;
  c.checkboxMark = s.onAccent;
  c.checkboxBorder = s.inkMuted;
  c.radioSelected = accent;
  c.radioUnselected = s.inkMuted;
  c.segmentFill = s.control;
  c.segmentFillSelected = s.surface;
  c.segmentLabel = s.inkMuted;
  c.segmentLabelSelected = s.ink;
  c.sliderActiveTrack = accent;
  c.sliderInactiveTrack = s.line;
  c.sliderThumb = s.ink;
  c.sliderThumbDisabled = s.inkMuted;
  c.inputFill = s.well;
  c.inputText = s.ink;
  c.inputHint = s.inkMuted;
  c.inputSelection = withAlpha(accent, 0.30);
  c.inputFocusedBorder = accent;
  c.inputErrorBorder = status.critical;
  c.inputErrorText = theme.scheme.error;
  c.chipFill = s.well;
  c.chipFillSelected = accent;
  c.chipLabel = s.inkMuted;
  c.chipLabelSelected = s.onAccent;
  c.menuBackground = s.raised;
  c.menuItemLabel = s.ink;
  c.menuItemLabelDisabled = s.inkMuted;
  c.menuItemIcon = s.inkMuted;
  c.tooltipBox = s.raised;
  c.tooltipText = s.ink;
  c.tooltipShadow = float1(theme.scheme.dark);
  c.dialogBackground = s.raised;
  c.barrier = scrim(theme.scheme.dark);
  c.progress = accent;
  c.progressTrack = s.line;

  const kit::TextStyle small = theme.text(TextRole::BodySmall);
  c.buttonLabelStyle = theme.text(TextRole::LabelLarge);
  c.inputTextStyle = theme.text(TextRole::BodyLarge);
  c.inputHintStyle = sized(small, 13);
  c.chipLabelStyle = sized(small, 12);
  c.segmentLabelStyle = sized(small, 13);
  c.menuItemStyle = sized(small, 13);
  c.tooltipTextStyle = sized(small, 12);
  c.inputPaddingH = 10;
  c.inputPaddingV = 9;
  c.inputRadius = 4;
  c.inputBorderFocused = c.inputBorderError = c.inputBorderFocusedError = 1;
  c.chipPaddingH = 10;
  c.chipPaddingV = 0;
  c.menuRadius = 6;
  c.tooltipPaddingH = 9;
  c.tooltipPaddingV = 6;
  return c;
}

void apply(kit::ThemeData& theme, const TarvoSurfaces& s, const StatusColours& status) {
  theme.components = styles(theme, s, status);
}

}  // namespace zt::app::tarvo_components
