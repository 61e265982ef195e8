#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "cleaner/service_probes.h"
#include "cleaner/simulator_tools.h"
#include "cleaner/tool_locator.h"
#include "helpers/unique_fd.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;

EnvReader reader(std::map<std::string, std::string, std::less<>> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(ToolLocator, PathComesFirstAndOnlyAbsoluteEntriesWithExecutableFilesCount) {
  testing::TempDir t;
  const auto root = t.mkdir("root");
  const auto home = t.mkdir("home");
  t.write("plain/go", "not executable");
  t.mkdir("dir/go");
  t.write("bin/go", "#!/bin/sh\n", true);
  t.write("root/usr/bin/go", "#!/bin/sh\n", true);
  const auto cwdRelative = t.path().filename().string() + "/bin";
  const auto path = ":" + cwdRelative + ":" + (t.path() / "plain").string() + ":" +
                    (t.path() / "dir").string() + ":" + (t.path() / "bin").string();
  EXPECT_EQ(locate_tool_binary("go", HostPlatform::Linux, reader({{"PATH", path}}), home, root),
            t.path() / "bin/go");
  EXPECT_EQ(locate_tool_binary("go", HostPlatform::Linux, reader({}), home, root),
            root / "usr/bin/go");
  EXPECT_EQ(locate_tool_binary("go", HostPlatform::MacOS, reader({}), home, root), std::nullopt);
  // A relative entry that would resolve from the working folder, and an empty one (which the
  // usual PATH rule reads as the working folder), are never searched.
  t.write("rel/go", "#!/bin/sh\n", true);
  const auto previous = fs::current_path();
  fs::current_path(t.path() / "rel");
  const auto fromRelative =
      locate_tool_binary("go", HostPlatform::MacOS, reader({{"PATH", "::.:../rel"}}), home, root);
  fs::current_path(previous);
  EXPECT_EQ(fromRelative, std::nullopt);
  EXPECT_EQ(locate_tool_binary("../go", HostPlatform::Linux,
                               reader({{"PATH", (t.path() / "bin").string()}}), home, root),
            std::nullopt);
}

TEST(ToolLocator, ToolFoldersFollowThePlatformTable) {
  testing::TempDir t;
  const auto root = t.mkdir("root");
  const auto home = t.mkdir("home");
  t.write("home/.cargo/bin/rustup", "", true);
  t.write("root/Applications/Docker.app/Contents/Resources/bin/docker", "", true);
  t.write("home/bin/docker", "", true);
  EXPECT_EQ(locate_tool_binary("rustup", HostPlatform::Linux, reader({}), home, root),
            home / ".cargo/bin/rustup");
  EXPECT_EQ(locate_tool_binary("docker", HostPlatform::MacOS, reader({}), home, root),
            root / "Applications/Docker.app/Contents/Resources/bin/docker");
  EXPECT_EQ(locate_tool_binary("docker", HostPlatform::Linux, reader({}), home, root),
            home / "bin/docker");
  EXPECT_EQ(locate_tool_binary("rustup", HostPlatform::Linux, reader({}), std::nullopt, root),
            std::nullopt);
}

TEST(SimulatorTools, DeveloperFolderAndSimctlAvailability) {
  testing::TempDir t;
  const auto root = t.mkdir("root");
  t.write("bundle/Contents/Developer/usr/bin/simctl", "");
  t.write("plain/usr/bin/simctl", "");
  EXPECT_EQ(developer_folder(reader({{"DEVELOPER_DIR", (t.path() / "bundle").string()}}), root),
            t.path() / "bundle/Contents/Developer");
  EXPECT_EQ(developer_folder(reader({{"DEVELOPER_DIR", (t.path() / "plain").string()}}), root),
            t.path() / "plain");
  EXPECT_TRUE(simctl_available(reader({{"DEVELOPER_DIR", (t.path() / "bundle").string()}}), root));
  EXPECT_FALSE(simctl_available(reader({}), root));
  t.write("root/Library/Developer/CommandLineTools/usr/bin/simctl", "");
  EXPECT_TRUE(simctl_available(reader({}), root));
  fs::create_directories(root / "var/db");
  fs::create_symlink(t.path() / "plain", root / "var/db/xcode_select_link");
  EXPECT_EQ(developer_folder(reader({}), root), t.path() / "plain");
}

TEST(SimulatorTools, UuidsAndDeviceSets) {
  EXPECT_TRUE(is_uuid_text("0a1B2c3D-0000-4000-8000-00000000abcd"));
  EXPECT_FALSE(is_uuid_text("{0a1b2c3d-0000-4000-8000-00000000abcd}"));
  EXPECT_FALSE(is_uuid_text("0a1b2c3d-0000-4000-8000-00000000abcd-1"));
  EXPECT_FALSE(is_uuid_text("0a1b2c3g-0000-4000-8000-00000000abcd"));
  EXPECT_EQ(override_device_set(reader({{"ZELMOR_TARVO_XCODE_HOME", ""}})), std::nullopt);
  EXPECT_EQ(override_device_set(reader({{"ZELMOR_TARVO_XCODE_HOME", "/x"}})),
            fs::path("/x/Library/Developer/CoreSimulator/Devices"));
}

TEST(ServiceProbes, OllamaHostValues) {
  using P = std::pair<std::string, std::uint16_t>;
  EXPECT_EQ(parse_ollama_host(std::nullopt), (P{"127.0.0.1", 11434}));
  EXPECT_EQ(parse_ollama_host("https://models.lan:8443/api"), (P{"models.lan", 8443}));
  EXPECT_EQ(parse_ollama_host("http://models.lan"), (P{"models.lan", 80}));
  EXPECT_EQ(parse_ollama_host("https://models.lan"), (P{"models.lan", 443}));
  EXPECT_EQ(parse_ollama_host("0.0.0.0"), (P{"127.0.0.1", 11434}));
  EXPECT_EQ(parse_ollama_host("[::1]:11500"), (P{"::1", 11500}));
  EXPECT_EQ(parse_ollama_host("::"), (P{"::1", 11434}));
  EXPECT_EQ(parse_ollama_host(" host:+99 "), (P{"host", 99}));
  EXPECT_EQ(parse_ollama_host("host:99999"), (P{"host:99999", 11434}));
}

TEST(ServiceProbes, OllamaReachabilityOnLoopback) {
  helpers::UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener.get(), 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length);
  const auto port = std::to_string(ntohs(address.sin_port));
  EXPECT_TRUE(ollama_server_reachable("127.0.0.1:" + port));
  listener.reset();
  EXPECT_FALSE(ollama_server_reachable("127.0.0.1:" + port));
}

TEST(ServiceProbes, OnlyASocketOrALoopbackAddressIsALocalEngine) {
  const std::pair<const char*, bool> endpoints[] = {
      {"unix:///var/run/docker.sock", true},
      {" unix:///run/user/1000/docker.sock\n", true},
      {"npipe:////./pipe/docker_engine", true},
      {"tcp://127.0.0.1", true},
      {"tcp://127.0.0.1:2375", true},
      {"tcp://127.0.0.2:2375", true},
      {"tcp://127.255.255.254:2375/", true},
      {"tcp://localhost:2375", true},
      {"tcp://localhost/", true},
      {"tcp://localhost:", true},
      {"tcp://[::1]:2375", true},
      {"tcp://[::1]", true},
      {"tcp://[0:0:0:0:0:0:0:1]:2375", true},
      // Names that only look like loopback ones are resolved elsewhere.
      {"tcp://127.evil.example:2375", false},
      {"tcp://127.0.0.1.evil.example:2375", false},
      {"tcp://127.1:2375", false},
      {"tcp://127.0.0.01:2375", false},
      {"tcp://127.0.0.256:2375", false},
      {"tcp://localhost.evil.example:2375", false},
      {"tcp://LOCALHOST:2375", false},
      {"tcp://0.0.0.0:2375", false},
      {"tcp://[::]:2375", false},
      {"tcp://[::1]x:2375", false},
      {"tcp://127.0.0.1:port", false},
      {"tcp://10.0.0.5:2375", false},
      {"tcp://[::ffff:10.0.0.5]:2375", false},
      {"ssh://me@host", false},
      {"ssh://me@127.0.0.1", false},
      {"", false},
  };
  for (const auto& [endpoint, local] : endpoints) {
    EXPECT_EQ(is_local_docker_endpoint(endpoint), local) << endpoint;
  }
}

TEST(ServiceProbes, DockerEngineMustBeLocalAndAnswer) {
  std::vector<std::vector<std::string>> calls;
  std::string endpoint = "unix:///var/run/docker.sock\n";
  std::string version = "24.0.7\n";
  const ToolRunner run = [&](const fs::path&, const std::vector<std::string>& args,
                             std::chrono::milliseconds) {
    calls.push_back(args);
    return WatchdogOutcome{WatchdogOutput{args[0] == "context" ? endpoint : version, "", true, 0}};
  };
  EXPECT_TRUE(docker_engine_ready("/d", run));
  EXPECT_EQ(calls.at(0), (std::vector<std::string>{"context", "inspect", "--format",
                                                   "{{.Endpoints.docker.Host}}"}));
  version = "\n";
  EXPECT_FALSE(docker_engine_ready("/d", run));
  endpoint = "tcp://192.168.1.4:2376";
  version = "24.0.7";
  calls.clear();
  EXPECT_FALSE(docker_engine_ready("/d", run));
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace zt::cleaner
