// The port scanner's table and notes: which addresses of the target answered, sorting by
// them, and the tool to install when open ports of this machine name no process.
#include "features/network/presenters/port_scan_view.h"

#include <gtest/gtest.h>

#include "features/network/state/port_rows_model.h"
#include "l10n/catalogue_fixture.h"

namespace zt::app::network {
namespace {

PortResultData port(quint16 number, quint8 state, QStringList addresses,
                    std::optional<QString> process = std::nullopt) {
  return PortResultData(number, state, std::nullopt, std::move(process), std::nullopt,
                        std::move(addresses));
}

PortScanState scanned(QList<PortResultData> results, std::optional<QString> missingTool) {
  PortScanState state;
  const auto open = std::count_if(results.begin(), results.end(),
                                  [](const PortResultData& r) { return r.state() == 0; });
  const auto count = static_cast<quint32>(results.size());
  state.result = PortScanResultData(std::move(results), 10, static_cast<quint32>(open), count,
                                    std::move(missingTool));
  return state;
}

TEST(PortScanView, RowsSayWhichAddressesAnswered) {
  const auto l10n = app::testing::catalogue("en");
  struct Case {
    PortResultData result;
    const char* address;
  };
  const Case cases[] = {
      {port(8080, 0, {QStringLiteral("::1")}), "::1"},
      {port(22, 0, {QStringLiteral("127.0.0.1"), QStringLiteral("::1")}), "127.0.0.1, ::1"},
      {port(80, 1, {}), "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(portRow(c.result, *l10n).address, QString::fromUtf8(c.address)) << c.address;
  }

  PortTableOrder byAddress;
  byAddress = byAddress.sortedBy(2);
  const QList<PortResultData> sorted =
      orderedPortResults({cases[0].result, cases[1].result, cases[2].result}, byAddress);
  EXPECT_EQ(sorted[0].port(), 80);  // none first
  EXPECT_EQ(sorted[1].port(), 22);
  EXPECT_EQ(sorted[2].port(), 8080);

  const PortScanView view =
      portScanView(scanned({cases[0].result}, std::nullopt), {}, *l10n, TarvoPlatform::linux);
  ASSERT_EQ(view.headers.size(), 5);
  EXPECT_EQ(view.headers[2].label, QStringLiteral("Address"));
}

TEST(PortScanView, OpenPortsWithoutTheirProcessNameTheToolToInstall) {
  const auto l10n = app::testing::catalogue("en");
  const PortScanView without =
      portScanView(scanned({port(8080, 0, {QStringLiteral("::1")})}, QStringLiteral("lsof")), {},
                   *l10n, TarvoPlatform::linux);
  EXPECT_EQ(without.ownerNote,
            QStringLiteral("Processes are not named: lsof is not installed. Install it with: "
                           "sudo apt install lsof"));
  EXPECT_EQ(portRow(port(8080, 0, {QStringLiteral("::1")}), *l10n).process, QStringLiteral("-"));

  const PortScanView named = portScanView(
      scanned({port(8080, 0, {QStringLiteral("::1")}, QStringLiteral("python3"))}, std::nullopt),
      {}, *l10n, TarvoPlatform::linux);
  EXPECT_TRUE(named.ownerNote.isEmpty());
}

}  // namespace
}  // namespace zt::app::network
