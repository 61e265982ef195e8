#include <gtest/gtest.h>

#include "core/theme/tarvo_theme.h"
#include "support/qt_app.h"
#include "theme/accent_palette.h"
#include "theme/colour_math.h"

namespace zt::app {
namespace {

const QColor kTransparent(Qt::transparent);

class TarvoComponentsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureQtApp(); }
};

TEST_F(TarvoComponentsTest, ButtonsTakeTheSurfaceSetAndTheAccent) {
  for (bool dark : {true, false}) {
    const TarvoThemeObject* theme = tarvo_theme::of(dark, QString());
    const kit::ComponentStyles c = theme->components();
    const TarvoSurfaces s = TarvoSurfaces::of(dark);
    EXPECT_EQ(c.buttonFill(QStringLiteral("filled"), true, false, false), theme->primaryColor());
    EXPECT_EQ(c.buttonLabel(QStringLiteral("filled"), true), s.onAccent);
    EXPECT_EQ(c.buttonFill(QStringLiteral("secondary"), true, false, false), s.control);
    EXPECT_EQ(c.buttonFill(QStringLiteral("secondary"), true, true, false), s.controlHover);
    EXPECT_EQ(c.buttonFill(QStringLiteral("secondary"), true, true, true), s.controlPressed);
    // Disabled wins over hover and press: the well with muted text.
    EXPECT_EQ(c.buttonFill(QStringLiteral("secondary"), false, true, true), s.well);
    EXPECT_EQ(c.buttonLabel(QStringLiteral("secondary"), false), s.inkMuted);
    EXPECT_EQ(c.buttonFill(QStringLiteral("text"), true, true, true), kTransparent);
    EXPECT_EQ(c.buttonLabel(QStringLiteral("text"), true), s.ink);
    // Only the filled kinds lay a wash over themselves.
    EXPECT_EQ(c.buttonOverlay(QStringLiteral("filled"), true, true, false, false), s.stateHover());
    EXPECT_EQ(c.buttonOverlay(QStringLiteral("filled"), true, true, true, false), s.statePressed());
    EXPECT_EQ(c.buttonOverlay(QStringLiteral("secondary"), true, true, true, true), kTransparent);
    const StatusColours status = StatusColours::of(dark);
    EXPECT_EQ(c.buttonFill(QStringLiteral("destructive"), true, false, false), status.critical);
    EXPECT_EQ(c.buttonLabel(QStringLiteral("destructive"), true),
              kit::accent_palette::foregroundOn(status.critical));
  }
}

TEST_F(TarvoComponentsTest, TogglesSlidersChipsAndSegments) {
  const TarvoThemeObject* theme = tarvo_theme::of(true, QStringLiteral("ff5f9ebd"));
  const kit::ComponentStyles c = theme->components();
  const TarvoSurfaces s = TarvoSurfaces::dark();
  const QColor accent = theme->primaryColor();
  struct Case {
    const char* what;
    QColor got;
    QColor want;
  };
  const Case cases[] = {
      {"switch track on", c.switchTrack(true), accent},
      {"switch track off", c.switchTrack(false), s.controlPressed},
      {"switch thumb on", c.switchThumb(true), s.onAccent},
      {"switch thumb off", c.switchThumb(false), s.surface},
      {"checkbox ticked", c.checkboxFillColour(true, true), accent},
      {"checkbox empty", c.checkboxFillColour(false, true), kTransparent},
      {"checkbox ticked border", c.checkboxBorderColour(true, true), accent},
      {"checkbox empty border", c.checkboxBorderColour(false, true), s.inkMuted},
      {"checkbox mark", c.checkboxMark, s.onAccent},
      {"checkbox disabled border", c.checkboxBorderColour(false, false),
       kit::withAlpha(s.ink, 0.38)},
      {"radio selected", c.radioColour(true, true), accent},
      {"radio unselected", c.radioColour(false, true), s.inkMuted},
      {"segment selected", c.segmentFillColour(true), s.surface},
      {"segment unselected", c.segmentFillColour(false), s.control},
      {"segment label selected", c.segmentLabelColour(true, true), s.ink},
      {"segment label unselected", c.segmentLabelColour(false, true), s.inkMuted},
      {"slider active", c.sliderActiveTrackColour(true), accent},
      {"slider inactive", c.sliderInactiveTrackColour(true), s.line},
      {"slider thumb", c.sliderThumbColour(true), s.ink},
      {"slider thumb disabled", c.sliderThumbColour(false), s.inkMuted},
      {"chip", c.chipFillColour(false, true), s.well},
      {"chip selected", c.chipFillColour(true, true), accent},
      {"chip label", c.chipLabelColour(false, true), s.inkMuted},
      {"chip label selected", c.chipLabelColour(true, true), s.onAccent},
      {"icon button", c.iconButtonColour(true, false, false), s.inkMuted},
      {"icon button hovered", c.iconButtonColour(true, true, false), s.ink},
      {"icon button disabled", c.iconButtonColour(false, true, true),
       kit::withAlpha(s.inkMuted, 0.45)},
      {"input fill", c.inputFill, s.well},
      {"input focused", c.inputBorder(true, false), accent},
      {"input error", c.inputBorder(true, true), StatusColours::of(true).critical},
      {"menu", c.menuBackground, s.raised},
      {"menu item pressed", c.menuItemBackground(true, true), s.statePressed()},
      {"menu item hovered", c.menuItemBackground(true, false), s.stateHover()},
      {"tooltip", c.tooltipBox, s.raised},
      {"tooltip text", c.tooltipText, s.ink},
      {"dialog", c.dialogBackground, s.raised},
      {"barrier", c.barrier, kit::argb(0x9E000000)},
      {"progress track", c.progressTrack, s.line},
  };
  for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.what;
  EXPECT_DOUBLE_EQ(c.inputBorderWidth(true, false), 1);
  EXPECT_DOUBLE_EQ(c.inputPaddingH, 10);
  EXPECT_DOUBLE_EQ(c.inputPaddingV, 9);
  EXPECT_DOUBLE_EQ(c.chipPaddingH, 10);
  EXPECT_DOUBLE_EQ(c.chipLabelStyle.size, 12);
  EXPECT_DOUBLE_EQ(c.segmentLabelStyle.size, 13);
  EXPECT_EQ(c.buttonLabelStyle.weight, 700);
}

TEST_F(TarvoComponentsTest, LightBarrierAndShadowAreTheInkColour) {
  const kit::ComponentStyles c = tarvo_theme::of(false, QString())->components();
  EXPECT_EQ(c.barrier, kit::withAlpha(kit::argb(0xFF191B1C), 0.40));
  EXPECT_EQ(c.tooltipShadow, kit::withAlpha(kit::argb(0xFF191B1C), 0.14));
  EXPECT_EQ(tarvo_theme::of(false, QString())->scrim(), c.barrier);
}

}  // namespace
}  // namespace zt::app
