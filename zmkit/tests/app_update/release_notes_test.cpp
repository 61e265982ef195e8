// Release notes are shown as rich text without raw HTML or anything fetched from elsewhere,
// and only web and mail links open.
#include "app_update/release_notes.h"

#include <gtest/gtest.h>

#include "app_update/update_prompt.h"

namespace zt::kit {
namespace {

TEST(ReleaseNotes, MarkdownWithoutRawHtmlOrImages) {
  const QString html = releaseNotesHtml(QStringLiteral(
      "## Fixed\n\n- **Faster** scans\n- See [the notes](https://zelmortarvo.com/notes)\n\n"
      "![tracker](https://evil.example/pixel.png)\n\n<img src=\"https://evil.example/b.png\">\n\n"
      "<script>alert(1)</script> <b>bold</b>"));
  EXPECT_TRUE(html.contains(QLatin1String("Faster")));
  EXPECT_TRUE(html.contains(QLatin1String("href=\"https://zelmortarvo.com/notes\"")));
  EXPECT_FALSE(html.contains(QLatin1String("<img")));
  EXPECT_FALSE(html.contains(QLatin1String("pixel.png")));
  EXPECT_FALSE(html.contains(QLatin1String("<script")));
  EXPECT_FALSE(html.contains(QLatin1String("<b>")));
  EXPECT_TRUE(html.contains(QLatin1String("&lt;script&gt;")));  // shown as the text it is
}

TEST(ReleaseNotes, LinksTakeTheColourTheViewAsksFor) {
  const QString notes = QStringLiteral("See [the notes](https://zelmortarvo.com/notes).");
  EXPECT_TRUE(releaseNotesHtml(notes, QColor(0x12, 0x34, 0x56)).contains(QLatin1String("#123456")));
  EXPECT_FALSE(releaseNotesHtml(notes).contains(QLatin1String("color:")));
}

TEST(ReleaseNotes, OnlyWebAndMailLinksOpen) {
  struct Case {
    const char* link;
    bool opens;
  };
  for (const Case& c :
       {Case{"https://zelmortarvo.com/notes", true}, Case{"http://x.org", true},
        Case{"mailto:help@zelmortarvo.com", true}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"zelmortarvo://auth", false}, Case{"", false},
        Case{"#section", false}, Case{"https://", false}}) {
    EXPECT_EQ(isOpenableNoteLink(QUrl(QString::fromLatin1(c.link))), c.opens) << c.link;
  }
}

TEST(UpdatePrompt, WhatTheBarOffersForEachState) {
  AppVersion release;
  release.version = QStringLiteral("1.2.0");
  AppVersion critical = release;
  critical.isCritical = true;
  struct Case {
    const char* label;
    UpdateStatus status;
    std::optional<AppVersion> update;
    std::optional<QString> postponed;
    bool managed;
    UpdatePromptKind kind;
    bool canSkip;
  };
  using enum UpdateStatus;
  using Kind = UpdatePromptKind;
  const std::optional<QString> later = QStringLiteral("1.2.0");
  const Case cases[] = {
      {"nothing known", unknown, std::nullopt, std::nullopt, false, Kind::none, false},
      {"offered", updateAvailable, release, std::nullopt, false, Kind::available, true},
      {"offered while checking", checking, release, std::nullopt, false, Kind::available, true},
      {"put off", updateAvailable, release, later, false, Kind::none, false},
      {"critical, put off", updateAvailable, critical, later, false, Kind::critical, false},
      {"downloading", downloading, release, later, false, Kind::downloading, false},
      {"saved", downloaded, release, std::nullopt, false, Kind::downloaded, false},
      {"saved, put off", downloaded, release, later, false, Kind::none, false},
      {"failed", error, release, later, false, Kind::failed, true},
      {"failed critical", error, critical, std::nullopt, false, Kind::failed, false},
      {"up to date with an old release", upToDate, release, std::nullopt, false, Kind::none, false},
      {"the system updates", updateAvailable, release, std::nullopt, true, Kind::none, false},
  };
  for (const Case& c : cases) {
    AppUpdateState state;
    state.status = c.status;
    state.availableUpdate = c.update;
    state.updatesManagedBySystem = c.managed;
    state.downloadProgress = 1.4;
    const UpdatePrompt prompt = resolveUpdatePrompt(state, c.postponed);
    EXPECT_EQ(prompt.kind, c.kind) << c.label;
    EXPECT_EQ(prompt.canSkip(), c.canSkip) << c.label;
    if (prompt.kind == Kind::downloading) {
      EXPECT_DOUBLE_EQ(prompt.progress, 1.0);
    }
  }
}

}  // namespace
}  // namespace zt::kit
