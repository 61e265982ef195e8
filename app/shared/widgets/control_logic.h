#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace zt::app {

// What the application controls decide: which keys act, the value a checkbox asks for, where
// a slider's pointer lands and how its keys step, which segment an arrow key moves to.
class TarvoControls : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;

  // Space, Enter and Return activate a focused control; auto-repeats never do.
  Q_INVOKABLE static bool activates(int key, bool autoRepeat);
  // The value a checkbox asks for when tapped: a partly ticked box ticks fully.
  Q_INVOKABLE static bool checkboxNext(bool checked, bool partial);

  // The slider's position of `value` as a fraction 0..1 of its range (0 for an empty range).
  Q_INVOKABLE static double sliderFraction(double value, double from, double to);
  // The value under the pointer at `x` of a track `width` wide whose thumb centre runs from
  // `inset` to width - inset; snapped to `step` (0 = continuous) and kept in range.
  Q_INVOKABLE static double sliderValueAt(double x, double width, double inset, double from,
                                          double to, double step);
  // The value after a key: arrows move one step (a hundredth of the range when continuous),
  // Page Up / Page Down ten steps, Home and End the ends. Null for any other key.
  Q_INVOKABLE static QVariant sliderValueAfterKey(double value, double from, double to, double step,
                                                  int key);
  // `value` snapped to `step` from `from` and kept in range.
  Q_INVOKABLE static double sliderSnap(double value, double from, double to, double step);

  // The segment an arrow, Home or End key selects among `enabled` (one flag per segment),
  // skipping disabled segments and stopping at the ends; -1 when the key does nothing.
  Q_INVOKABLE static int segmentAfterKey(const QVariantList& enabled, int current, int key);
  // Index of the segment whose value equals `value`; -1 when none does. Segments are
  // records with a `value` property or maps with a "value" entry.
  Q_INVOKABLE static int segmentIndexOf(const QVariantList& segments, const QVariant& value);

  // Where a horizontally scrolling strip `viewWidth` wide over `contentWidth` of content,
  // now at `contentX`, scrolls so the item at `itemX`, `itemWidth` wide, shows whole: the
  // smallest move that does it (none when it shows already; its start wins when it is wider
  // than the view), kept within the content.
  Q_INVOKABLE static double scrollToShow(double contentX, double viewWidth, double contentWidth,
                                         double itemX, double itemWidth);

  // How a tab bar `width` wide lays out tabs that need `full` (with their icons) or `compact`
  // (label only) widths: {compact, scrolls, widths}. Equal shares while every tab fits one;
  // else each tab its full width and the rest shared out; else label only, the same way; and
  // when even that does not fit, label only at its own width, scrolling.
  Q_INVOKABLE static QVariantMap tabBarLayout(const QVariantList& full, const QVariantList& compact,
                                              double width);
};

}  // namespace zt::app
