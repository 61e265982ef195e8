#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "theme/text_style.h"

namespace zt::kit {

struct ThemeData;

// What a theme does to the interactive controls: every colour, text style and the few
// shapes that differ between the kit's look and the application's. Controls never pick a
// colour themselves; they ask the style of the theme in force, passing their state.
struct ComponentStyles {
  Q_GADGET
  QML_VALUE_TYPE(zmComponentStyles)

  // Accent and the marks drawn on it.
  Q_PROPERTY(QColor accent MEMBER accent)
  Q_PROPERTY(QColor onAccent MEMBER onAccent)
  // Content and container of a disabled control.
  Q_PROPERTY(QColor disabledContent MEMBER disabledContent)
  Q_PROPERTY(QColor disabledContainer MEMBER disabledContainer)
  // Switch.
  Q_PROPERTY(QColor switchTrackOn MEMBER switchTrackOn)
  Q_PROPERTY(QColor switchTrackOff MEMBER switchTrackOff)
  Q_PROPERTY(QColor switchThumbOn MEMBER switchThumbOn)
  Q_PROPERTY(QColor switchThumbOff MEMBER switchThumbOff)
  // Check mark of a ticked checkbox.
  Q_PROPERTY(QColor checkboxMark MEMBER checkboxMark)
  // Slider track, thumb and sizes.
  Q_PROPERTY(QColor sliderInactiveTrack MEMBER sliderInactiveTrack)
  Q_PROPERTY(double sliderTrackHeight MEMBER sliderTrackHeight)
  Q_PROPERTY(double sliderThumbWidth MEMBER sliderThumbWidth)
  Q_PROPERTY(double sliderThumbHeight MEMBER sliderThumbHeight)
  // Input field: fill, text, hint, cursor, selection, error text, shapes.
  Q_PROPERTY(QColor inputFill MEMBER inputFill)
  Q_PROPERTY(QColor inputText MEMBER inputText)
  Q_PROPERTY(QColor inputHint MEMBER inputHint)
  Q_PROPERTY(QColor inputSelection MEMBER inputSelection)
  Q_PROPERTY(QColor inputErrorText MEMBER inputErrorText)
  Q_PROPERTY(zt::kit::TextStyle inputTextStyle MEMBER inputTextStyle)
  Q_PROPERTY(zt::kit::TextStyle inputHintStyle MEMBER inputHintStyle)
  Q_PROPERTY(zt::kit::TextStyle inputErrorStyle MEMBER inputErrorStyle)
  Q_PROPERTY(double inputPaddingH MEMBER inputPaddingH)
  Q_PROPERTY(double inputPaddingV MEMBER inputPaddingV)
  Q_PROPERTY(double inputRadius MEMBER inputRadius)
  // Chip.
  Q_PROPERTY(zt::kit::TextStyle chipLabelStyle MEMBER chipLabelStyle)
  Q_PROPERTY(double chipPaddingH MEMBER chipPaddingH)
  Q_PROPERTY(double chipPaddingV MEMBER chipPaddingV)
  // Segmented control.
  Q_PROPERTY(zt::kit::TextStyle segmentLabelStyle MEMBER segmentLabelStyle)
  // Button labels.
  Q_PROPERTY(zt::kit::TextStyle buttonLabelStyle MEMBER buttonLabelStyle)
  // Popup menus and their items.
  Q_PROPERTY(QColor menuBackground MEMBER menuBackground)
  Q_PROPERTY(QColor menuItemIcon MEMBER menuItemIcon)
  Q_PROPERTY(zt::kit::TextStyle menuItemStyle MEMBER menuItemStyle)
  Q_PROPERTY(double menuRadius MEMBER menuRadius)
  // Tooltip.
  Q_PROPERTY(QColor tooltipBox MEMBER tooltipBox)
  Q_PROPERTY(QColor tooltipText MEMBER tooltipText)
  Q_PROPERTY(QColor tooltipShadow MEMBER tooltipShadow)
  Q_PROPERTY(zt::kit::TextStyle tooltipTextStyle MEMBER tooltipTextStyle)
  Q_PROPERTY(double tooltipPaddingH MEMBER tooltipPaddingH)
  Q_PROPERTY(double tooltipPaddingV MEMBER tooltipPaddingV)
  Q_PROPERTY(int tooltipDelay MEMBER tooltipDelay)
  Q_PROPERTY(int tooltipTimeout MEMBER tooltipTimeout)
  // Dialog background and the modal barrier behind it.
  Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
  Q_PROPERTY(QColor barrier MEMBER barrier)
  // Progress indicators.
  Q_PROPERTY(QColor progress MEMBER progress)
  Q_PROPERTY(QColor progressTrack MEMBER progressTrack)
  // Scroll bar shapes.
  Q_PROPERTY(double scrollbarMargin MEMBER scrollbarMargin)
  Q_PROPERTY(double scrollbarMinimumLength MEMBER scrollbarMinimumLength)

 public:
  enum class ButtonKind { Filled, Secondary, Text, Destructive };

  QColor accent, onAccent;
  QColor disabledContent, disabledContainer;
  // Overlay laid over a pressed / hovered or focused control ("overlay as above").
  QColor overlayPressed, overlayHovered;
  // Washes of the filled kinds and of the plain (secondary, text) button kinds.
  QColor filledOverlayPressed, filledOverlayHovered, plainOverlayPressed, plainOverlayHovered;
  QColor filledFill, filledLabel, destructiveFill, destructiveLabel;
  QColor secondaryFill, secondaryFillHovered, secondaryFillPressed, secondaryLabel;
  QColor buttonDisabledFill, buttonDisabledLabel, textButtonLabel;
  QColor iconButtonIcon, iconButtonIconActive, iconButtonIconDisabled;
  QColor switchTrackOn, switchTrackOff, switchThumbOn, switchThumbOff;
  QColor checkboxFill, checkboxMark, checkboxBorder;
  QColor radioSelected, radioUnselected;
  QColor segmentFill, segmentFillSelected, segmentLabel, segmentLabelSelected;
  QColor sliderActiveTrack, sliderInactiveTrack, sliderThumb, sliderThumbDisabled;
  QColor inputFill, inputText, inputHint, inputSelection, inputFocusedBorder, inputErrorBorder,
      inputErrorText;
  QColor chipFill, chipFillSelected, chipLabel, chipLabelSelected;
  QColor menuBackground, menuItemLabel, menuItemLabelDisabled, menuItemIcon;
  QColor tooltipBox, tooltipText, tooltipShadow;
  QColor dialogBackground, barrier;
  QColor progress, progressTrack;
  QColor scrollbarThumb, scrollbarThumbHovered, scrollbarThumbDragged;

  TextStyle buttonLabelStyle, inputTextStyle, inputHintStyle, inputErrorStyle, chipLabelStyle,
      segmentLabelStyle, menuItemStyle, tooltipTextStyle;

  double sliderTrackHeight = 4, sliderThumbWidth = 6, sliderThumbHeight = 18;
  double inputPaddingH = 8, inputPaddingV = 6, inputRadius = 2;
  double inputBorderFocused = 1.5, inputBorderError = 1, inputBorderFocusedError = 1.5;
  double chipPaddingH = 8, chipPaddingV = 4;
  double menuRadius = 4;
  double tooltipPaddingH = 8, tooltipPaddingV = 4;
  int tooltipDelay = 500, tooltipTimeout = 2000;
  double scrollbarThickness = 3, scrollbarThicknessActive = 6, scrollbarMargin = 2,
         scrollbarMinimumLength = 36;

  bool operator==(const ComponentStyles&) const = default;

  // Colours interpolate by t; text styles and shapes switch whole at t = 0.5.
  ComponentStyles lerp(const ComponentStyles& other, double t) const;

  static ButtonKind buttonKind(const QString& name);

  // The wash over a control: pressed wins over hovered or focused; transparent otherwise.
  Q_INVOKABLE QColor overlay(bool hovered, bool pressed, bool focused = false) const;
  // Button fill and label ("filled", "secondary", "text", "destructive").
  Q_INVOKABLE QColor buttonFill(const QString& kind, bool enabled, bool hovered,
                                bool pressed) const;
  Q_INVOKABLE QColor buttonLabel(const QString& kind, bool enabled) const;
  // The wash of a button: only the filled kinds lay one over their fill.
  Q_INVOKABLE QColor buttonOverlay(const QString& kind, bool enabled, bool hovered, bool pressed,
                                   bool focused) const;
  Q_INVOKABLE QColor iconButtonColour(bool enabled, bool hovered, bool pressed) const;
  Q_INVOKABLE QColor switchTrack(bool on) const;
  Q_INVOKABLE QColor switchThumb(bool on) const;
  // A ticked or partly ticked box is filled; an empty one only outlined.
  Q_INVOKABLE QColor checkboxFillColour(bool marked, bool enabled) const;
  Q_INVOKABLE QColor checkboxBorderColour(bool marked, bool enabled) const;
  Q_INVOKABLE QColor radioColour(bool selected, bool enabled) const;
  Q_INVOKABLE QColor segmentFillColour(bool selected) const;
  Q_INVOKABLE QColor segmentLabelColour(bool selected, bool enabled) const;
  Q_INVOKABLE QColor sliderActiveTrackColour(bool enabled) const;
  Q_INVOKABLE QColor sliderInactiveTrackColour(bool enabled) const;
  Q_INVOKABLE QColor sliderThumbColour(bool enabled) const;
  // The input field's outline: transparent at rest, the accent while focused, the error
  // colour while in error (focused or not).
  Q_INVOKABLE QColor inputBorder(bool focused, bool error) const;
  Q_INVOKABLE double inputBorderWidth(bool focused, bool error) const;
  Q_INVOKABLE QColor inputTextColour(bool enabled) const;
  Q_INVOKABLE QColor chipFillColour(bool selected, bool enabled) const;
  Q_INVOKABLE QColor chipLabelColour(bool selected, bool enabled) const;
  Q_INVOKABLE QColor menuItemBackground(bool hovered, bool pressed, bool focused = false) const;
  Q_INVOKABLE QColor menuItemLabelColour(bool enabled) const;
  Q_INVOKABLE QColor scrollbarThumbColour(bool hovered, bool dragged) const;
  Q_INVOKABLE double scrollbarThicknessFor(bool hovered, bool dragged) const;
};

namespace component_styles {
// The kit's own look of the controls for a theme (its colour scheme, accent and texts).
ComponentStyles kit(const ThemeData& theme);
}  // namespace component_styles

}  // namespace zt::kit
