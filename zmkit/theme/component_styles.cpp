#include "theme/component_styles.h"

#include <cmath>

#include "theme/colour_math.h"
#include "theme/theme_data.h"

namespace zt::kit {

namespace {

using Member = QColor ComponentStyles::*;
constexpr Member kColours[] = {
    &ComponentStyles::accent,
    &ComponentStyles::onAccent,
    &ComponentStyles::disabledContent,
    &ComponentStyles::disabledContainer,
    &ComponentStyles::overlayPressed,
    &ComponentStyles::overlayHovered,
    &ComponentStyles::filledOverlayPressed,
    &ComponentStyles::filledOverlayHovered,
    &ComponentStyles::plainOverlayPressed,
    &ComponentStyles::plainOverlayHovered,
    &ComponentStyles::filledFill,
    &ComponentStyles::filledLabel,
    &ComponentStyles::destructiveFill,
    &ComponentStyles::destructiveLabel,
    &ComponentStyles::secondaryFill,
    &ComponentStyles::secondaryFillHovered,
    &ComponentStyles::secondaryFillPressed,
    &ComponentStyles::secondaryLabel,
    &ComponentStyles::buttonDisabledFill,
    &ComponentStyles::buttonDisabledLabel,
    &ComponentStyles::textButtonLabel,
    &ComponentStyles::iconButtonIcon,
    &ComponentStyles::iconButtonIconActive,
    &ComponentStyles::iconButtonIconDisabled,
    &ComponentStyles::switchTrackOn,
    &ComponentStyles::switchTrackOff,
    &ComponentStyles::switchThumbOn,
    &ComponentStyles::switchThumbOff,
    &ComponentStyles::checkboxFill,
    &ComponentStyles::checkboxMark,
    &ComponentStyles::checkboxBorder,
    &ComponentStyles::radioSelected,
    &ComponentStyles::radioUnselected,
    &ComponentStyles::segmentFill,
    &ComponentStyles::segmentFillSelected,
    &ComponentStyles::segmentLabel,
    &ComponentStyles::segmentLabelSelected,
    &ComponentStyles::sliderActiveTrack,
    &ComponentStyles::sliderInactiveTrack,
    &ComponentStyles::sliderThumb,
    &ComponentStyles::sliderThumbDisabled,
    &ComponentStyles::inputFill,
    &ComponentStyles::inputText,
    &ComponentStyles::inputHint,
    &ComponentStyles::inputSelection,
    &ComponentStyles::inputFocusedBorder,
    &ComponentStyles::inputErrorBorder,
    &ComponentStyles::inputErrorText,
    &ComponentStyles::chipFill,
    &ComponentStyles::chipFillSelected,
    &ComponentStyles::chipLabel,
    &ComponentStyles::chipLabelSelected,
    &ComponentStyles::menuBackground,
    &ComponentStyles::menuItemLabel,
    &ComponentStyles::menuItemLabelDisabled,
    &ComponentStyles::menuItemIcon,
    &ComponentStyles::tooltipBox,
    &ComponentStyles::tooltipText,
    &ComponentStyles::tooltipShadow,
    &ComponentStyles::dialogBackground,
    &ComponentStyles::barrier,
    &ComponentStyles::progress,
    &ComponentStyles::progressTrack,
    &ComponentStyles::scrollbarThumb,
    &ComponentStyles::scrollbarThumbHovered,
    &ComponentStyles::scrollbarThumbDragged,
};

const QColor kTransparent(Qt::transparent);

TextStyle sized(TextStyle style, double size, int weight = -1) {
  style.size = size;
  if (weight >= 0) style.weight = weight;
  return style;
}

}  // namespace

ComponentStyles ComponentStyles::lerp(const ComponentStyles& other, double t) const {
  if (t <= 0) return *this;
  if (t >= 1) return other;
  const bool takeOther = std::isnan(t) || t >= 0.5;
  ComponentStyles r = takeOther ? other : *this;
  const double colourT = std::isnan(t) ? 1.0 : t;
  for (Member m : kColours) r.*m = lerpColour(this->*m, other.*m, colourT);
  return r;
}

ComponentStyles::ButtonKind ComponentStyles::buttonKind(const QString& name) {
  if (name == QLatin1String("secondary")) return ButtonKind::Secondary;
  if (name == QLatin1String("text")) return ButtonKind::Text;
  if (name == QLatin1String("destructive")) return ButtonKind::Destructive;
  return ButtonKind::Filled;
}

QColor ComponentStyles::overlay(bool hovered, bool pressed, bool focused) const {
  if (pressed) return overlayPressed;
  if (hovered || focused) return overlayHovered;
  return kTransparent;
}

QColor ComponentStyles::buttonFill(const QString& kind, bool enabled, bool hovered,
                                   bool pressed) const {
  const ButtonKind k = buttonKind(kind);
  if (k == ButtonKind::Text) return kTransparent;
  if (!enabled) return buttonDisabledFill;
  switch (k) {
    case ButtonKind::Filled:
      return filledFill;
    case ButtonKind::Destructive:
      return destructiveFill;
    default:
      break;
  }
  if (pressed) return secondaryFillPressed;
  if (hovered) return secondaryFillHovered;
  return secondaryFill;
}

QColor ComponentStyles::buttonLabel(const QString& kind, bool enabled) const {
  if (!enabled) return buttonDisabledLabel;
  switch (buttonKind(kind)) {
    case ButtonKind::Filled:
      return filledLabel;
    case ButtonKind::Destructive:
      return destructiveLabel;
    case ButtonKind::Secondary:
      return secondaryLabel;
    case ButtonKind::Text:
      return textButtonLabel;
  }
  return filledLabel;
}

QColor ComponentStyles::buttonOverlay(const QString& kind, bool enabled, bool hovered, bool pressed,
                                      bool focused) const {
  if (!enabled) return kTransparent;
  const ButtonKind k = buttonKind(kind);
  const bool filled = k == ButtonKind::Filled || k == ButtonKind::Destructive;
  if (pressed) return filled ? filledOverlayPressed : plainOverlayPressed;
  if (hovered || focused) return filled ? filledOverlayHovered : plainOverlayHovered;
  return kTransparent;
}

QColor ComponentStyles::iconButtonColour(bool enabled, bool hovered, bool pressed) const {
  if (!enabled) return iconButtonIconDisabled;
  return (hovered || pressed) ? iconButtonIconActive : iconButtonIcon;
}

QColor ComponentStyles::switchTrack(bool on) const { return on ? switchTrackOn : switchTrackOff; }
QColor ComponentStyles::switchThumb(bool on) const { return on ? switchThumbOn : switchThumbOff; }

QColor ComponentStyles::checkboxFillColour(bool marked, bool enabled) const {
  if (!marked) return kTransparent;
  return enabled ? checkboxFill : disabledContent;
}

QColor ComponentStyles::checkboxBorderColour(bool marked, bool enabled) const {
  if (!enabled) return disabledContent;
  return marked ? checkboxFill : checkboxBorder;
}

QColor ComponentStyles::radioColour(bool selected, bool enabled) const {
  if (!enabled) return disabledContent;
  return selected ? radioSelected : radioUnselected;
}

QColor ComponentStyles::segmentFillColour(bool selected) const {
  return selected ? segmentFillSelected : segmentFill;
}

QColor ComponentStyles::segmentLabelColour(bool selected, bool enabled) const {
  if (!enabled) return disabledContent;
  return selected ? segmentLabelSelected : segmentLabel;
}

QColor ComponentStyles::sliderActiveTrackColour(bool enabled) const {
  return enabled ? sliderActiveTrack : disabledContent;
}

QColor ComponentStyles::sliderInactiveTrackColour(bool enabled) const {
  return enabled ? sliderInactiveTrack : disabledContainer;
}

QColor ComponentStyles::sliderThumbColour(bool enabled) const {
  return enabled ? sliderThumb : sliderThumbDisabled;
}

QColor ComponentStyles::inputBorder(bool focused, bool error) const {
  if (error) return inputErrorBorder;
  return focused ? inputFocusedBorder : kTransparent;
}

double ComponentStyles::inputBorderWidth(bool focused, bool error) const {
  if (error) return focused ? inputBorderFocusedError : inputBorderError;
  return focused ? inputBorderFocused : 1;
}

QColor ComponentStyles::inputTextColour(bool enabled) const {
  return enabled ? inputText : disabledContent;
}

QColor ComponentStyles::chipFillColour(bool selected, bool enabled) const {
  if (!enabled) return disabledContainer;
  return selected ? chipFillSelected : chipFill;
}

QColor ComponentStyles::chipLabelColour(bool selected, bool enabled) const {
  if (!enabled) return disabledContent;
  return selected ? chipLabelSelected : chipLabel;
}

QColor ComponentStyles::menuItemBackground(bool hovered, bool pressed, bool focused) const {
  return overlay(hovered, pressed, focused);
}

QColor ComponentStyles::menuItemLabelColour(bool enabled) const {
  return enabled ? menuItemLabel : menuItemLabelDisabled;
}

QColor ComponentStyles::scrollbarThumbColour(bool hovered, bool dragged) const {
  if (dragged) return scrollbarThumbDragged;
  return hovered ? scrollbarThumbHovered : scrollbarThumb;
}

double ComponentStyles::scrollbarThicknessFor(bool hovered, bool dragged) const {
  return (hovered || dragged) ? scrollbarThicknessActive : scrollbarThickness;
}

namespace component_styles {

ComponentStyles kit(const ThemeData& theme) {
  const ColourScheme& c = theme.scheme;
  const bool dark = c.dark;
  const QColor muted = dark ? argb(0xFF9AA0A9) : argb(0xFF5C6370);
  const QColor text = c.onSurface;
  ComponentStyles s;
  s.accent = c.primary;
  s.onAccent = c.onPrimary;
  s.disabledContent = withAlpha(text, 0.38);
  s.disabledContainer = withAlpha(text, 0.12);
  // The "transparent kind" of overlay that the kit's plain buttons and icons use.
  s.overlayPressed = dark ? withAlpha(Qt::white, 0.14) : withAlpha(Qt::black, 0.10);
  s.overlayHovered = dark ? withAlpha(Qt::white, 0.08) : withAlpha(Qt::black, 0.05);
  s.filledOverlayPressed = withAlpha(Qt::white, 0.18);
  s.filledOverlayHovered = withAlpha(Qt::white, 0.10);
  s.plainOverlayPressed = s.overlayPressed;
  s.plainOverlayHovered = s.overlayHovered;
  s.filledFill = c.primary;
  s.filledLabel = c.onPrimary;
  s.destructiveFill = c.error;
  s.destructiveLabel = c.onError;
  s.secondaryFill = s.secondaryFillHovered = s.secondaryFillPressed =
      dark ? argb(0xFF3A3F47) : argb(0xFFDFE1E5);
  s.secondaryLabel = dark ? argb(0xFFDFE1E5) : argb(0xFF1E1F22);
  s.buttonDisabledFill = withAlpha(s.secondaryFill, dark ? 0.45 : 0.55);
  s.buttonDisabledLabel = withAlpha(s.secondaryLabel, 0.38);
  s.textButtonLabel = c.primary;
  s.iconButtonIcon = muted;
  s.iconButtonIconActive = text;
  s.iconButtonIconDisabled = s.disabledContent;
  s.switchTrackOn = c.primary;
  s.switchTrackOff = c.outlineVariant;
  s.switchThumbOn = c.onPrimary;
  s.switchThumbOff = c.outline;
  s.checkboxFill = c.primary;
  s.checkboxMark = c.onPrimary;
  s.checkboxBorder = muted;
  s.radioSelected = c.primary;
  s.radioUnselected = muted;
  s.segmentFill = kTransparent;
  s.segmentFillSelected = c.secondaryContainer;
  s.segmentLabel = text;
  s.segmentLabelSelected = c.onSecondaryContainer;
  s.sliderActiveTrack = c.primary;
  s.sliderInactiveTrack = c.outlineVariant;
  s.sliderThumb = c.primary;
  s.sliderThumbDisabled = s.disabledContent;
  s.inputFill = dark ? argb(0xFF1E2126) : argb(0xFFF7F8FA);
  s.inputText = text;
  s.inputHint = muted;
  s.inputSelection = withAlpha(theme.inputFocusedBorder, 0.30);
  s.inputFocusedBorder = theme.inputFocusedBorder;
  s.inputErrorBorder = s.inputErrorText = dark ? argb(0xFFCF9683) : argb(0xFF854633);
  s.chipFill = dark ? argb(0xFF3A3F47) : argb(0xFFDFE1E5);
  s.chipFillSelected = theme.chipSelected;
  s.chipLabel = s.chipLabelSelected = dark ? argb(0xFFDFE1E5) : argb(0xFF1E1F22);
  s.menuBackground = theme.popupColor;
  s.menuItemLabel = text;
  s.menuItemLabelDisabled = s.disabledContent;
  s.menuItemIcon = muted;
  s.tooltipBox = argb(0xFF3A3F47);
  s.tooltipText = dark ? argb(0xFFDFE1E5) : QColor(Qt::white);
  s.tooltipShadow = kTransparent;
  s.dialogBackground = theme.dialogBackground;
  s.barrier = withAlpha(Qt::black, 0.54);
  s.progress = c.primary;
  s.progressTrack = c.outlineVariant;
  s.scrollbarThumb = theme.scrollbarThumb;
  s.scrollbarThumbHovered = theme.scrollbarThumbHovered;
  s.scrollbarThumbDragged = theme.scrollbarThumbDragged;

  const TextStyle& labelLarge = theme.text(TextRole::LabelLarge);
  s.buttonLabelStyle = labelLarge;
  s.buttonLabelStyle.letterSpacing = 0.1;
  s.inputTextStyle = theme.text(TextRole::BodyLarge);
  s.inputHintStyle = sized(theme.text(TextRole::BodySmall), 12);
  s.inputErrorStyle = sized(theme.text(TextRole::BodySmall), 11);
  s.chipLabelStyle = sized(labelLarge, 12, 500);
  s.segmentLabelStyle = labelLarge;
  s.menuItemStyle = theme.text(TextRole::BodyMedium);
  s.tooltipTextStyle = sized(theme.text(TextRole::BodySmall), 12);
  s.menuRadius = 4;
  return s;
}

}  // namespace component_styles
}  // namespace zt::kit
