#include "cleaner/docker_scanner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "cleaner/scan_progress.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/watchdog.h"
#include "support/process_state.h"
#include "support/scan_fixture.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using namespace zt::cleaner;

const fs::path kFixtures = fs::path(ZT_FIXTURES_DIR) / "cleaner/docker";

// A docker client of the test's own on PATH: it answers from files in its folder and
// records the arguments of the volume query.
class FakeDocker {
 public:
  explicit FakeDocker(zts::ScanFixture& fixture) : fixture_(fixture) {
    bin_ = fixture.temp().mkdir("bin");
    fixture.temp().write(
        "bin/docker",
        "#!/bin/sh\n"
        "d=\"$(dirname \"$0\")\"\n"
        "if [ -f \"$d/hang\" ]; then\n"
        "  echo $$ >> \"$d/pids\"; sleep 60 & echo $! >> \"$d/pids\"; wait\n"
        "fi\n"
        "case \"$1 $2\" in\n"
        "  'context inspect') [ -f \"$d/endpoint\" ] || exit 1; cat \"$d/endpoint\" ;;\n"
        "  'version --format') [ -f \"$d/version\" ] || exit 1; cat \"$d/version\" ;;\n"
        "  'system df') cat \"$d/df\" ;;\n"
        "  'volume inspect') printf '%s\\n' \"$@\" > \"$d/volume-args\"; cat \"$d/volumes\" ;;\n"
        "  *) exit 2 ;;\n"
        "esac\n",
        true);
    fixture.setVariable("PATH", bin_.string());
    fixture.environment().runTool = run_with_watchdog;
    fixture.environment().platform = HostPlatform::Linux;
    answer("endpoint", "unix:///var/run/docker.sock\n");
    answer("version", "27.1.0\n");
    fs::copy_file(kFixtures / "system_df.json", bin_ / "df");
    fs::copy_file(kFixtures / "volume_details.txt", bin_ / "volumes");
  }

  void answer(const std::string& name, const std::string& text) {
    fixture_.temp().write("bin/" + name, text);
  }
  void silence(const std::string& name) { fs::remove(bin_ / name); }
  fs::path folder() const { return bin_; }
  std::string volumeArguments() const {
    std::ifstream in(bin_ / "volume-args");
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  zts::ScanFixture& fixture_;
  fs::path bin_;
};

class DockerScannerTest : public ::testing::Test {
 protected:
  zts::ScanFixture fixture_;
  FakeDocker docker_{fixture_};

  ScannerFindings scan() { return scan_docker_in(fixture_.environment()); }
};

TEST_F(DockerScannerTest, RecordedStoredDataGivesTheUnusedThingsInOrder) {
  const auto findings = scan();
  std::vector<std::string> paths;
  for (const auto& item : findings.items) paths.push_back(item.path.string());
  const std::string hexId =
      "sha256:0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  EXPECT_EQ(paths, (std::vector<std::string>{
                       "docker://container/c1", "docker://image/" + hexId, "docker://build-cache",
                       "docker://image/sha256:1111aaaa2222bbbb", "docker://volume/data-vol",
                       "docker://volume/lonely"}));
  ASSERT_EQ(findings.items.size(), 6u);
  const auto& container = findings.items[0];
  EXPECT_EQ(container.label, label("dockerContainer", {"web-1", "nginx"}));
  EXPECT_EQ(container.size, 0u);
  EXPECT_EQ(container.risk, kRiskModerate);
  EXPECT_EQ(container.modified, 1714551630u);  // 2024-05-01 08:20:30 UTC
  EXPECT_EQ(container.toolCommand, docker_tool_command("container rm", {"c1"}, 0));

  const auto& dangling = findings.items[1];
  EXPECT_EQ(dangling.label, label("dockerDanglingImage", {"0123456789ab"}));
  EXPECT_EQ(dangling.size, 5'500'000u);
  EXPECT_EQ(dangling.risk, kRiskSafe);
  EXPECT_EQ(dangling.toolCommand, docker_tool_command("image rm", {hexId}, 5'500'000));

  const auto& cache = findings.items[2];
  EXPECT_EQ(cache.size, 2'000'000'000u);
  EXPECT_EQ(cache.modified, 1706918400u);  // 2024-02-03
  EXPECT_EQ(cache.toolCommand, docker_tool_command("builder prune", {}, 2'000'000'000));

  const auto& tagged = findings.items[3];
  EXPECT_EQ(tagged.label, label("dockerImage", {"app:1, app:latest"}));
  EXPECT_EQ(tagged.size, 120'000'000u);
  EXPECT_EQ(tagged.toolCommand,
            docker_tool_command("image rm", {"app:1", "app:latest"}, 120'000'000));

  const auto& used = findings.items[4];
  EXPECT_EQ(used.label, label("dockerVolume", {"data-vol", "web-1"}));
  EXPECT_EQ(used.risk, kRiskCaution);
  EXPECT_EQ(used.size, 2'000'000'000u);
  EXPECT_EQ(used.modified, container.modified);  // no creation time answered for it

  const auto& lonely = findings.items[5];
  EXPECT_EQ(lonely.label, label("dockerVolumeUnused", {"lonely"}));
  EXPECT_EQ(lonely.modified, 1717243200u);  // 2024-06-01T12:00:00Z
  EXPECT_EQ(docker_.volumeArguments(),
            "volume\ninspect\n--format\n{{.Name}}\t{{.CreatedAt}}\ndata-vol\nlonely\n");
  EXPECT_TRUE(findings.notes.empty());
  for (const auto& item : findings.items) EXPECT_TRUE(item.paths.empty());
}

TEST_F(DockerScannerTest, EachFailingStepLeavesItsOneNote) {
  struct Case {
    std::string name;
    std::function<void(FakeDocker&)> arrange;
    zt::coded_text::CodedText note;
  };
  const std::vector<Case> cases{
      {"no endpoint", [](FakeDocker& d) { d.silence("endpoint"); }, label("dockerNoAnswer")},
      {"remote", [](FakeDocker& d) { d.answer("endpoint", "tcp://10.0.0.5:2376\n"); },
       label("dockerRemote", {"tcp://10.0.0.5:2376"})},
      {"a name that starts like a loopback address",
       [](FakeDocker& d) { d.answer("endpoint", "tcp://127.evil.example:2375\n"); },
       label("dockerRemote", {"tcp://127.evil.example:2375"})},
      {"engine stopped", [](FakeDocker& d) { d.silence("version"); }, label("dockerNotRunning")},
      {"warning before the JSON",
       [](FakeDocker& d) { d.answer("df", "WARNING: odd\n{\"Images\":[]}\n"); },
       label("dockerNoAnswer")},
      {"no known key", [](FakeDocker& d) { d.answer("df", "{\"Other\":[]}"); },
       label("dockerNoAnswer")},
  };
  for (const auto& c : cases) {
    zts::ScanFixture fixture;
    FakeDocker docker(fixture);
    c.arrange(docker);
    fixture.file(".docker/desktop/vms/0/data/Docker.raw", 10, 0);
    const auto findings = scan_docker_in(fixture.environment());
    EXPECT_TRUE(findings.items.empty()) << c.name;
    ASSERT_EQ(findings.notes.size(), 1u) << c.name;
    EXPECT_EQ(findings.notes[0].text, c.note) << c.name;
  }
}

// A Stop during the scan ends a query that hangs at once, with everything it started, and
// leaves no note: the engine did not fail to answer, the scan was stopped.
TEST_F(DockerScannerTest, AStopEndsAHangingQueryAtOnce) {
  docker_.answer("hang", "");
  fixture_.environment().runTool = run_scan_tool;
  const auto pids = (docker_.folder() / "pids").string();
  ScopedProgressReporter reporter([&] { return zts::pids_in(pids).size() == 2; }, {});
  const auto started = std::chrono::steady_clock::now();
  const auto findings = scan();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
  EXPECT_TRUE(findings.items.empty());
  EXPECT_TRUE(findings.notes.empty());
  const auto left = zts::pids_in(pids);
  ASSERT_EQ(left.size(), 2u);
  for (const pid_t pid : left) EXPECT_TRUE(zts::process_ends_soon(pid));
}

// Sizes that carry a remark read as the size before it: the container is offered at its own
// size and the build cache entry is kept. An engine on another loopback address is local.
TEST_F(DockerScannerTest, SizesWithARemarkAreTheSizeBeforeIt) {
  docker_.answer("endpoint", "tcp://127.0.0.2:2375\n");
  docker_.answer("df", R"json({
    "Containers":[{"ID":"c9","Names":"db","Image":"postgres","State":"exited",
                   "Size":"1.5MB (virtual 190MB)","Mounts":""}],
    "BuildCache":[{"ID":"b9","Size":"2.5MB (from cache)","InUse":"false","Shared":"false"},
                  {"ID":"b8","Size":"1.2 GB","InUse":"false","Shared":"false"}]})json");
  const auto findings = scan();
  ASSERT_EQ(findings.items.size(), 2u);
  EXPECT_EQ(findings.items[0].path, "docker://container/c9");
  EXPECT_EQ(findings.items[0].size, 1'500'000u);
  EXPECT_EQ(findings.items[1].path, "docker://build-cache");
  EXPECT_EQ(findings.items[1].size, 2'500'000u);
}

TEST_F(DockerScannerTest, OnlyABuildCacheIsAnAnswer) {
  docker_.answer("df", R"({"BuildCache":[{"Size":"1GB","InUse":"false","Shared":"false"}]})");
  const auto findings = scan();
  ASSERT_EQ(findings.items.size(), 1u);
  EXPECT_EQ(findings.items[0].path, "docker://build-cache");
}

TEST_F(DockerScannerTest, NoClientMeansNothingAtAll) {
  fixture_.setVariable("PATH", (fixture_.root() / "nowhere").string());
  fixture_.file(".docker/desktop/vms/0/data/Docker.raw", 10, 0);
  const auto findings = scan();
  EXPECT_TRUE(findings.items.empty());
  EXPECT_TRUE(findings.notes.empty());
}

TEST_F(DockerScannerTest, DesktopDiskImageFromTheSettingsDataFolder) {
  fixture_.temp().write("home/.docker/desktop/settings-store.json", R"({"DataFolder":"   "})");
  const auto external = fixture_.temp().mkdir("external");
  fixture_.temp().write("home/.docker/desktop/settings.json",
                        nlohmann::json{{"dataFolder", external.string()}}.dump());
  const auto image = external / "Docker.raw";
  { std::ofstream(image) << std::string(4096, 'x'); }
  fs::resize_file(image, 64ull << 20);
  fixture_.file(".docker/desktop/vms/0/data/Docker.raw", 10, 0);
  const auto findings = scan();
  ASSERT_EQ(findings.notes.size(), 1u);
  struct stat info {};
  ASSERT_EQ(::stat(image.c_str(), &info), 0);
  EXPECT_EQ(findings.notes[0].text, label("dockerDiskReclaims", {image.string()}));
  EXPECT_EQ(findings.notes[0].bytes, static_cast<std::uint64_t>(info.st_blocks) * 512);
}

TEST(DockerTime, ReadsBothNotations) {
  EXPECT_EQ(parse_docker_time("2024-05-01 10:20:30 +0200 CEST"), 1714551630u);
  EXPECT_EQ(parse_docker_time("2024-05-01 10:20:30.123456 +0000 UTC"), 1714558830u);
  EXPECT_EQ(parse_docker_time("2024-05-01T10:20:30.5Z"), 1714558830u);
  EXPECT_EQ(parse_docker_time("2024-05-01T12:20:30+02:00"), 1714558830u);
  EXPECT_EQ(parse_docker_time("2024-05-01"), 0u);
  EXPECT_EQ(parse_docker_time("1969-12-31T23:00:00Z"), 0u);
  EXPECT_EQ(parse_docker_time(""), 0u);
}

TEST(DockerJson, FieldsReadAsText) {
  const auto record = nlohmann::json::parse(R"({"n":0,"s":"  x ","b":true,"o":{"a":1},"z":null})");
  EXPECT_EQ(json_field_text(record, "n"), "0");
  EXPECT_EQ(json_field_text(record, "s"), "x");
  EXPECT_EQ(json_field_text(record, "b"), "true");
  EXPECT_EQ(json_field_text(record, "o"), "");
  EXPECT_EQ(json_field_text(record, "z"), "");
  EXPECT_EQ(json_field_text(record, "missing"), "");
}

// The real client with an engine address where nothing listens: the engine is reported as
// not running. Its configuration is kept in the test's folder.
TEST(DockerRealClient, NoDaemonGivesTheNotRunningNote) {
  zts::ScanFixture fixture;
  const auto path = std::getenv("PATH");
  fixture.setVariable("PATH", path ? path : "/usr/local/bin:/usr/bin:/bin");
  if (!fixture.environment().locate_tool("docker")) GTEST_SKIP() << "no docker client here";
  fixture.environment().runTool = run_with_watchdog;
  const auto socket = "unix://" + (fixture.temp().path() / "nothing.sock").string();
  ::setenv("DOCKER_HOST", socket.c_str(), 1);
  ::setenv("DOCKER_CONFIG", fixture.temp().mkdir("docker-config").c_str(), 1);
  const auto findings = scan_docker_in(fixture.environment());
  ::unsetenv("DOCKER_HOST");
  ::unsetenv("DOCKER_CONFIG");
  EXPECT_TRUE(findings.items.empty());
  ASSERT_EQ(findings.notes.size(), 1u);
  EXPECT_EQ(findings.notes[0].text, label("dockerNotRunning"));
}

}  // namespace
