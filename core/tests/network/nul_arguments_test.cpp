// A text that names a host, an address range, a record type or a word of a command is refused
// when it holds a NUL byte: every tool and resolver would read it cut short at the NUL (or
// joined up once the host rules dropped it), so another host would be asked than the one named.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "bridge/failure_report.h"
#include "bridge/refused_call.h"
#include "support/fake_command_runner.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {
namespace {

std::string with_nul(std::string_view before, std::string_view after) {
  std::string text(before);
  text.push_back('\0');
  text += after;
  return text;
}

TEST(NulArguments, EveryNetworkOperationRefusesThemBeforeAnyToolRuns) {
  testing::FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  struct Case {
    const char* operation;
    std::function<void()> call;
    const char* refusal;
  };
  const Case cases[] = {
      {"dns_lookup, name", [] { dns_lookup(with_nul("example.com", "evil.example"), "A"); },
       "Refused: the host name holds a NUL byte"},
      {"dns_lookup, record type", [] { dns_lookup("example.com", with_nul("A", "NY")); },
       "Refused: the record type holds a NUL byte"},
      {"run_traceroute", [] { run_traceroute(with_nul("127.0.0.1", ";id"), 30); },
       "Refused: the target holds a NUL byte"},
      {"scan_network_devices", [] { scan_network_devices(with_nul("127.0.0.1", "/8")); },
       "Refused: the address range holds a NUL byte"},
      {"scan_ports", [] { scan_ports(with_nul("127.0.0.1", "evil"), {80}, 100, 1); },
       "Refused: the target holds a NUL byte"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.operation << " ran";
    } catch (const bridge::RefusedCall& refused) {
      EXPECT_STREQ(refused.what(), c.refusal) << c.operation;
    }
  }
  EXPECT_TRUE(runner.calls.empty()) << runner.calls.size() << " tools ran";
}

// The words of a tool command are checked by the tool rules: one holding a NUL is a bad name,
// and nothing runs.
TEST(NulArguments, AToolCommandWithANulInATargetIsABadName) {
  testing::FakeCommandRunner runner;
  const command::ScopedCommandRunner scoped(runner);
  const auto result =
      run_tool_command(ToolCommandData{"docker", "image rm", {with_nul("abc", ";id")}, {}, 0});
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.failureCode, "badName");
  EXPECT_TRUE(runner.calls.empty());
}

// The refusal reaches the interface as the panic reply's text alone: nothing failed
// unexpectedly, so no stack trace follows it, even where traces are wanted.
TEST(NulArguments, ARefusalCarriesNoStackTrace) {
  const bool wanted = bridge::failure_traces_wanted();
  bridge::set_failure_traces_wanted(true);
  if (bridge::failure_hook_count() == 0) bridge::install_failure_hook();
  const auto text = bridge::failure_report(
      std::make_exception_ptr(bridge::RefusedCall("Refused: the target holds a NUL byte")));
  bridge::set_failure_traces_wanted(wanted);
  EXPECT_EQ(text, "Refused: the target holds a NUL byte");
}

}  // namespace
}  // namespace zt::operations
