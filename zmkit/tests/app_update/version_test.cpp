// Version precedence and the release record read from the service's JSON.
#include <gtest/gtest.h>

#include "app_update/app_version.h"
#include "app_update/version_comparator.h"

namespace zt::kit {
namespace {

using Json = nlohmann::ordered_json;

const char* name(VersionComparison c) {
  return c == VersionComparison::newer ? "newer" : c == VersionComparison::older ? "older" : "same";
}

TEST(VersionComparator, ComparesTheCoreThenThePreRelease) {
  struct Case {
    const char* a;
    const char* b;
    VersionComparison expected;
  };
  using enum VersionComparison;
  const Case cases[] = {
      {"v1.2.3", "1.2.3", same},
      {" V1.2.3 ", "1.2.3", same},
      {"1.2", "1.2.0", same},
      {"1", "1.0.0", same},
      {"1.2.3.9", "1.2.3.1", same},  // a fourth number is never compared
      {"1.2.3+45", "1.2.3", same},
      {"1.10.0", "1.9.9", newer},
      {"2.0.0", "10.0.0", older},
      {"1.2.3-", "1.2.3", older},         // a bare "-" is an empty pre-release
      {"1.2.3+build-5", "1.2.3", older},  // the "-" after "+" still starts a pre-release
      {"no digits", "0.0.0", same},
      {"0.0.1", "no digits", newer},
      {"1.2.x", "1.2.0", same},  // a piece that is no number counts as 0
      {"1.0.0-rc.1", "1.0.0-rc.1", same},
      {"1.0.0-Beta", "1.0.0-alpha", older},  // upper case sorts before lower case
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(name(VersionComparator::compare(c.a, c.b)), name(c.expected))
        << c.a << " vs " << c.b;
  }
}

TEST(VersionComparator, TheSemanticVersioningChainAscends) {
  const char* chain[] = {"1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                         "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",       "1.0.0"};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    EXPECT_EQ(VersionComparator::compare(chain[i], chain[i + 1]), VersionComparison::older)
        << chain[i];
    EXPECT_EQ(VersionComparator::compare(chain[i + 1], chain[i]), VersionComparison::newer)
        << chain[i + 1];
    EXPECT_TRUE(VersionComparator::isNewer(chain[i + 1], chain[i]));
  }
}

TEST(VersionComparator, ParsingKeepsExtraNumbersAndThePreRelease) {
  const ParsedVersion parsed = parseVersion(QStringLiteral("v1.2.3.4-beta.2+build"));
  EXPECT_EQ(parsed.numbers, (QList<qint64>{1, 2, 3, 4}));
  EXPECT_EQ(parsed.preRelease, QStringLiteral("beta.2+build"));
  EXPECT_EQ(parseVersion(QStringLiteral("7")).numbers, (QList<qint64>{7, 0, 0}));
  EXPECT_FALSE(parseVersion(QStringLiteral("7")).preRelease.has_value());
}

TEST(AppVersion, ReadsTheReleaseKeepingTheOrderOfItsDownloads) {
  const QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
  const Json json = Json::parse(R"({
    "version": "1.4.2", "releaseName": "Spring", "releaseNotes": "- faster",
    "releasedAt": "2026-03-01T08:30:00Z", "isStable": false, "isCritical": true,
    "downloads": {
      "linux_rpm": {"url": "https://x/a.rpm", "filename": "a.rpm", "fileSize": 2048},
      "macos": {"platform": "windows", "url": "https://x/a.dmg", "filename": "a.dmg",
                "checksum": "sha256:AB", "architecture": "universal"},
      "linux_deb": {"url": "https://x/a.deb", "filename": "a.deb"}
    }})");
  const AppVersion release = appVersionFromJson(json, now);
  EXPECT_EQ(release.version, QStringLiteral("1.4.2"));
  EXPECT_EQ(release.releaseName, QStringLiteral("Spring"));
  EXPECT_EQ(release.releasedAt, QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC));
  EXPECT_FALSE(release.isStable);
  EXPECT_FALSE(release.isPreRelease);
  EXPECT_TRUE(release.isCritical);
  ASSERT_EQ(release.downloads.size(), 3);
  EXPECT_EQ(release.downloads[0].first, QStringLiteral("linux_rpm"));
  EXPECT_EQ(release.downloads[1].first, QStringLiteral("macos"));
  EXPECT_EQ(release.downloads[2].first, QStringLiteral("linux_deb"));
  // The key names the platform, whatever the entry said.
  EXPECT_EQ(release.downloads[1].second.platform, QStringLiteral("macos"));
  EXPECT_EQ(release.downloads[1].second.architecture, QStringLiteral("universal"));
  EXPECT_EQ(release.downloads[2].second.fileSize, 0);
  EXPECT_EQ(release.downloads[2].second.checksum, QString());

  // Written back and read again, it is the same release.
  EXPECT_EQ(appVersionFromJson(toJson(release), now), release);
  EXPECT_EQ(toJson(release).begin().key(), "version");
  EXPECT_FALSE(toJson(release.downloads[0].second).contains("architecture"));
}

TEST(AppVersion, DefaultsAndLocalTimes) {
  const QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
  const AppVersion bare = appVersionFromJson(Json::parse(R"({"version": "2.0"})"), now);
  EXPECT_EQ(bare.releasedAt, now);  // shows as "Released today"
  EXPECT_TRUE(bare.isStable);
  EXPECT_FALSE(bare.releaseName.has_value());
  EXPECT_TRUE(bare.downloads.isEmpty());
  const AppVersion local = appVersionFromJson(
      Json::parse(R"({"version": "2.0", "releasedAt": "2026-02-01T09:00:00"})"), now);
  EXPECT_EQ(local.releasedAt.timeSpec(), Qt::LocalTime);
  EXPECT_EQ(local.releasedAt.time(), QTime(9, 0));
}

TEST(AppVersion, RefusesWrongShapes) {
  const QDateTime now = QDateTime::currentDateTime();
  for (
      const char* body :
      {R"([])", R"({"releaseName": "x"})", R"({"version": 12})",
       R"({"version": "1", "isCritical": "yes"})",
       R"({"version": "1", "downloads": {"linux_deb": {"filename": "a.deb"}}})",
       R"({"version": "1", "downloads": {"linux_deb": {"url": "u", "filename": "f", "fileSize": 1.5}}})",
       R"({"version": "1", "downloads": {"linux_deb": 3}})"}) {
    EXPECT_THROW(appVersionFromJson(Json::parse(body), now), ReleaseFieldError) << body;
  }
  EXPECT_THROW(
      appVersionFromJson(Json::parse(R"({"version": "1", "releasedAt": "yesterday"})"), now),
      ReleaseFormatError);
}

}  // namespace
}  // namespace zt::kit
