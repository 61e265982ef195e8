#include "cleaner/xcode_simulators.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cleaner/category_scanners.h"
#include "support/fixture_text.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using Texts = std::vector<std::string>;
using Version = std::vector<std::uint32_t>;

std::string fixture(const std::string& name) { return testing::fixture_text("cleaner/" + name); }

TEST(XcodeParsers, DeviceSupportVersions) {
  const std::vector<std::pair<std::string, std::optional<Version>>> cases{
      {"17.0 (21A329)", Version{17}},
      {"17.0.1 (21A342)", Version{17, 0, 1}},
      {"iPhone15,2 17.0.1 (21A342)", Version{17, 0, 1}},
      {"16.4 (20E247) arm64e", Version{16, 4}},
      {"0.0 (A)", Version{0}},
      {"+3.1 (A)", Version{3, 1}},
      {"17.0(21A329)", std::nullopt},
      {"17.x (21A329)", std::nullopt},
      {"17.0 (21A 329)", std::nullopt},
      {"17..0 (A)", std::nullopt},
      {"17.0 (A", std::nullopt},
      {"4294967296 (A)", std::nullopt},
  };
  for (const auto& [name, version] : cases) {
    EXPECT_EQ(parse_device_support_version(name), version) << name;
  }
}

TEST(XcodeParsers, RuntimeIdentifiersAndDates) {
  EXPECT_EQ(simulator_runtime_name("com.apple.CoreSimulator.SimRuntime.iOS-17-0"), "iOS 17.0");
  EXPECT_EQ(simulator_runtime_name("com.apple.CoreSimulator.SimRuntime.xrOS-1-0"), "visionOS 1.0");
  EXPECT_EQ(simulator_runtime_name("watchOS"), "watchOS");
  EXPECT_EQ(split_runtime_identifier("a.b.tvOS-17-0-1"),
            (std::pair<std::string, std::string>{"tvOS", "17.0.1"}));
  EXPECT_EQ(parse_rfc3339_seconds("1970-01-02T00:00:00Z"), 86400);
  EXPECT_EQ(parse_rfc3339_seconds("1970-01-02T02:00:00.123+02:00"), 86400);
  EXPECT_EQ(parse_rfc3339_seconds("1969-12-31T23:59:59Z"), std::nullopt);
  EXPECT_EQ(parse_rfc3339_seconds("2024-02-30T00:00:00Z"), std::nullopt);
  EXPECT_EQ(parse_rfc3339_seconds("2024-01-01T00:00:00"), std::nullopt);
  EXPECT_EQ(parse_rfc3339_seconds(""), std::nullopt);
}

TEST(XcodeParsers, SimctlDeviceList) {
  const auto devices = parse_simctl_devices(fixture("simctl_devices.json"));
  ASSERT_EQ(devices.size(), 4u);
  std::map<std::string, const SimDevice*> byName;
  for (const auto& device : devices) byName[device.name] = &device;
  EXPECT_TRUE(byName.at("iPhone 15")->available);
  EXPECT_FALSE(byName.at("iPhone 14")->available);
  EXPECT_EQ(byName.at("iPhone 14")->folder, fs::path("DEVICES/BBBB"));
  EXPECT_FALSE(byName.at("iPad Air")->available);
  EXPECT_FALSE(byName.at("iPad Air")->folder);
  EXPECT_TRUE(byName.at("iPhone 13")->booted);
  EXPECT_EQ(byName.at("iPhone 13")->runtimeKey, "com.apple.CoreSimulator.SimRuntime.iOS-16-4");
  EXPECT_TRUE(parse_simctl_devices("{\"devices\": []}").empty());
  EXPECT_TRUE(parse_simctl_devices("not json").empty());
}

TEST(XcodeParsers, SimctlRuntimeListIsSortedByRuntimeIdentifier) {
  const auto runtimes = parse_simctl_runtimes(fixture("simctl_runtimes.json"));
  Texts order;
  for (const auto& runtime : runtimes) order.push_back(runtime.identifier);
  EXPECT_EQ(order,
            (Texts{"B2B2B2B2-0000-4000-8000-000000000002", "A1A1A1A1-0000-4000-8000-000000000001",
                   "D4D4D4D4-0000-4000-8000-000000000004", "not-a-uuid",
                   "C3C3C3C3-0000-4000-8000-000000000003"}));
  EXPECT_EQ(runtimes[0].lastUsed, 1704164645);
  EXPECT_EQ(runtimes[1].lastUsed, 1704164645);
  EXPECT_EQ(runtimes[0].size, 5000u);
  EXPECT_FALSE(runtimes[2].deletable);
}

class Xcode : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  std::optional<std::string> devices;
  std::optional<std::string> runtimes;
  CommandLines processes;

  // Fixture JSON with its placeholder folders pointing into the home tree.
  std::string located(std::string json) {
    for (const auto& [from, to] :
         {std::pair<std::string, fs::path>{"DEVICES",
                                           f.home() / "Library/Developer/CoreSimulator/Devices"},
          {"RUNTIMES", f.home() / "runtimes"}}) {
      for (auto at = json.find(from); at != std::string::npos; at = json.find(from, at)) {
        json.replace(at, from.size(), to.string());
      }
    }
    return json;
  }
  std::vector<JunkItem> scan() {
    return scan_xcode_simulators_with({f.home(), [this] { return processes; },
                                       [this] { return devices; }, [this] { return runtimes; }});
  }
};

TEST_F(Xcode, DeviceSupportOffersAllButTheNewestVersion) {
  const std::string ios = "Library/Developer/Xcode/iOS DeviceSupport/";
  f.file(ios + "17.0 (21A329)/Symbols/a", 10, days_ago(30));
  f.file(ios + "17.0.1 (21A342)/Symbols/a", 20, days_ago(3));
  f.file(ios + "17.0(21A000)/Symbols/a", 20, days_ago(3));
  f.file(ios + "18.x (22A000)/Symbols/a", 20, days_ago(3));
  const std::string watch = "Library/Developer/Xcode/watchOS DeviceSupport/";
  f.file(watch + "10 (A)/a", 10, days_ago(3));
  f.file(watch + "10.0 (B)/a", 10, days_ago(3));
  f.file("Library/Developer/Xcode/tvOS DeviceSupport/17.0 (C)/a", 99, days_ago(3));
  const auto items = scan();
  EXPECT_EQ(testing::label_texts(items), (Texts{"xcodeDeviceSupport|iOS|17.0 (21A329)"}));
  EXPECT_EQ(items[0].size, 10u);
  EXPECT_EQ(items[0].risk, kRiskModerate);
}

TEST_F(Xcode, UnavailableSimulatorsAreOneItemWithTheDeleteCommand) {
  devices = located(fixture("simctl_devices.json"));
  f.file("Library/Developer/CoreSimulator/Devices/BBBB/data/app", 70, days_ago(2));
  const auto items = scan();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(testing::label_texts({items[0]}),
            (Texts{"simulatorsUnavailable|iPad Air (iOS 17.0), iPhone 14 (iOS 17.0)"}));
  EXPECT_EQ(items[0].path, f.home() / "Library/Developer/CoreSimulator/Devices");
  EXPECT_EQ(items[0].size, 70u);
  EXPECT_EQ(items[0].toolCommand,
            (ToolCommand{"xcrun", "simctl delete", {"unavailable"}, items[0].path.string(), 70}));
}

TEST_F(Xcode, RuntimesNotUsedByABootedSimulatorAreOffered) {
  devices = located(fixture("simctl_devices.json"));
  runtimes = located(fixture("simctl_runtimes.json"));
  f.file("runtimes/xrOS1.0.simruntime/a", 33, days_ago(4));
  auto items = scan();
  items.erase(items.begin());  // the unavailable simulators
  EXPECT_EQ(testing::label_texts(items),
            (Texts{"simulatorRuntime|iOS 17.0|21A328|iPad Air, iPhone 14, iPhone 15",
                   "simulatorRuntimeUnused|visionOS 1.0|C3C3C3C3-0000-4000-8000-000000000003"}));
  EXPECT_EQ(items[0].risk, kRiskCaution);
  EXPECT_EQ(items[0].size, 7000u);
  EXPECT_EQ(items[0].modified, 1704164645u);
  EXPECT_EQ(items[0].toolCommand->action, "simctl runtime delete");
  EXPECT_EQ(items[0].toolCommand->targets, (Texts{"A1A1A1A1-0000-4000-8000-000000000001"}));
  EXPECT_EQ(items[1].risk, kRiskModerate);
  EXPECT_EQ(items[1].size, 33u);  // measured on disk when the list gives no size
}

TEST_F(Xcode, CachesAreGatedByRunningApplicationsAndBootedSimulators) {
  f.file("Library/Developer/Xcode/UserData/Previews/p", 10, days_ago(1));
  f.file("Library/Developer/Xcode/DocumentationCache/d", 10, days_ago(1));
  f.file("Library/Developer/CoreSimulator/Caches/c", 10, days_ago(1));
  EXPECT_EQ(testing::label_texts(scan()),
            (Texts{"xcodePreviews", "xcodeDocumentationCache", "simulatorCaches"}));
  processes = {{"/Applications/Xcode.app/Contents/MacOS/Xcode"},
               {"/Applications/Xcode.app/Contents/Developer/Applications/Simulator.app/Contents/"
                "MacOS/Simulator"}};
  EXPECT_EQ(testing::label_texts(scan()), (Texts{"xcodeDocumentationCache"}));
  processes.clear();
  devices = located(fixture("simctl_devices.json"));  // iPhone 13 is booted
  EXPECT_EQ(testing::label_texts(scan()).back(), "xcodeDocumentationCache");
}

TEST_F(Xcode, ALinkedCacheFolderIsNotOffered) {
  f.file("elsewhere/c", 10, days_ago(1));
  fs::create_directories(f.home() / "Library/Developer/CoreSimulator");
  fs::create_directory_symlink(f.home() / "elsewhere",
                               f.home() / "Library/Developer/CoreSimulator/Caches");
  EXPECT_TRUE(scan().empty());
}

TEST(SimctlRuns, CommandLineAndFailures) {
  std::vector<std::string> seen;
  ToolRunner run = [&](const fs::path& program, const std::vector<std::string>& args,
                       std::chrono::milliseconds limit) -> WatchdogOutcome {
    seen = args;
    seen.insert(seen.begin(), program.string());
    EXPECT_EQ(limit, std::chrono::seconds(30));
    return WatchdogOutput{"{}", "", true, 0};
  };
  EXPECT_EQ(run_simctl_json(true, fs::path("/set"), {"list", "devices", "-j"}, run), "{}");
  EXPECT_EQ(seen, (Texts{"/usr/bin/xcrun", "simctl", "--set", "/set", "list", "devices", "-j"}));
  seen.clear();
  EXPECT_EQ(run_simctl_json(false, std::nullopt, {"list"}, run), std::nullopt);
  EXPECT_TRUE(seen.empty());
  run = [](auto&&...) -> WatchdogOutcome { return WatchdogOutput{"{}", "", true, 1}; };
  EXPECT_EQ(run_simctl_json(true, std::nullopt, {"list"}, run), std::nullopt);
  run = [](auto&&...) -> WatchdogOutcome { return WatchdogTimedOut{}; };
  EXPECT_EQ(run_simctl_json(true, std::nullopt, {"list"}, run), std::nullopt);
}

TEST(XcodeOverride, TheOverrideHomeUsesItsDeviceSetAndListsNoRuntimes) {
  testing::ScanFixture f;
  const auto fake = f.folder("fake-xcode-home");
  f.file("fake-xcode-home/Library/Developer/Xcode/DocumentationCache/d", 10, days_ago(1));
  f.file("Library/Developer/Xcode/DocumentationCache/d", 10, days_ago(1));
  f.file("/Applications/Xcode.app/Contents/Developer/usr/bin/simctl", 1, days_ago(1));
  f.setVariable("DEVELOPER_DIR", (f.root() / "Applications/Xcode.app").string());
  std::vector<std::vector<std::string>> runs;
  f.environment().runTool = [&](const fs::path& program, const std::vector<std::string>& args,
                                std::chrono::milliseconds) -> WatchdogOutcome {
    runs.push_back(args);
    runs.back().insert(runs.back().begin(), program.string());
    return WatchdogOutput{"{\"devices\":{}}", "", true, 0};
  };
  auto items =
      scan_xcode_simulators(f.home(), false, f.environment(), [] { return CommandLines{}; });
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, f.home() / "Library/Developer/Xcode/DocumentationCache");
  EXPECT_EQ(runs.size(), 2u);
  runs.clear();
  f.setVariable("ZELMOR_TARVO_XCODE_HOME", fake.string());
  items = scan_xcode_simulators(f.home(), false, f.environment(), [] { return CommandLines{}; });
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, fake / "Library/Developer/Xcode/DocumentationCache");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (Texts{"/usr/bin/xcrun", "simctl", "--set",
                            (fake / "Library/Developer/CoreSimulator/Devices").string(), "list",
                            "devices", "-j"}));
  EXPECT_TRUE(scan_xcode_simulators(f.home(), true, f.environment(), {}).empty());
}

}  // namespace
}  // namespace zt::cleaner
