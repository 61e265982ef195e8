// The metrics export: the file against a golden copy, the cells a spreadsheet must not run,
// the export's own byte sizes and number forms, and the folder it writes into.
#include "features/monitor/services/metrics_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace zt::app::monitor {
namespace {

const QDateTime kAt(QDate(2026, 1, 2), QTime(3, 4, 5));

ProcessEntry process(qint64 pid, const QString& name, std::optional<double> cpu, qint64 memory,
                     const QString& status, const QString& user) {
  ProcessEntry entry;
  entry.pid = pid;
  entry.name = name;
  entry.cpuPercent = cpu;
  entry.memoryBytes = memory;
  entry.status = status;
  entry.user = user;
  return entry;
}

MetricsExportInput fullInput() {
  MetricsExportInput input;
  MetricsSnapshot sample;
  sample.cpuUsage = 12.25;
  sample.perCoreUsage = {10, 20};
  sample.memoryUsed = 6442450944;
  sample.memoryTotal = 17179869184;
  sample.memoryFree = 1;
  sample.swapUsed = 5;
  sample.swapTotal = 9;
  sample.uploadRate = 1536;
  sample.downloadRate = 5242880;
  sample.interfaceName = QStringLiteral("wlp2s0");
  sample.timestamp = kAt.addSecs(-2);
  input.current = sample;
  input.cpuHistory = {3.04, 12.25};
  input.memoryHistory = {37.5, 37.56};
  input.uploadHistory = {100.4, 1536, 2.5};
  input.downloadHistory = {0, 5242880};
  input.processes = {process(1, QStringLiteral("systemd"), 0, 13107200, QStringLiteral("Sleeping"),
                             QStringLiteral("root")),
                     process(812, QStringLiteral("Web Content, tab 3"), 104.44, 1073741824,
                             QStringLiteral("Running"), QStringLiteral("ada")),
                     process(900, QStringLiteral("say \"hi\""), 0.05, 1023,
                             QStringLiteral("Zombie"), QStringLiteral("ada")),
                     process(901, QStringLiteral("=HYPERLINK(\"x\")"), 1, 2048,
                             QStringLiteral("Idle"), QStringLiteral("@ops")),
                     // Not measured yet: no figure, never 0.0.
                     process(902, QStringLiteral("cr\ronly"), std::nullopt, 0,
                             QStringLiteral("Waiting"), QStringLiteral("-bob"))};
  DiskHealthEntry nvme{QStringLiteral("nvme0n1"),
                       QStringLiteral("Samsung SSD 980, 1TB"),
                       QStringLiteral("NVMe"),
                       1000204886016,
                       QStringLiteral("Healthy"),
                       38.6,
                       1234,
                       3.0,
                       QString()};
  DiskHealthEntry hdd{QStringLiteral("sda"),
                      QStringLiteral("+WDC"),
                      QStringLiteral("HDD"),
                      2000398934016,
                      QStringLiteral("Warning"),
                      std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      QString()};
  input.disks = {nvme, hdd};
  return input;
}

QString golden(const QString& name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR) + QStringLiteral("/monitor/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  return QString::fromUtf8(file.readAll());
}

TEST(MetricsExport, TheFileMatchesItsGoldenCopy) {
  EXPECT_EQ(metricsExportText(fullInput(), kAt), golden(QStringLiteral("metrics_export.csv")));
}

TEST(MetricsExport, WithNothingReadEverySectionIsOpenedEmpty) {
  EXPECT_EQ(metricsExportText(MetricsExportInput{}, kAt),
            golden(QStringLiteral("metrics_export_empty.csv")));
}

TEST(MetricsExport, TextCellsAreQuotedAndFormulaStartsAreDisarmed) {
  struct Case {
    QString text;
    QString cell;
  };
  const Case cases[] = {
      {QStringLiteral("eth0"), QStringLiteral("eth0")},
      {QStringLiteral("a,b"), QStringLiteral("\"a,b\"")},
      {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
      {QStringLiteral("two\nlines"), QStringLiteral("\"two\nlines\"")},
      {QStringLiteral("\r"), QStringLiteral("\r")},
      {QStringLiteral("=1+2"), QStringLiteral("'=1+2")},
      {QStringLiteral("+1"), QStringLiteral("'+1")},
      {QStringLiteral("-cmd"), QStringLiteral("'-cmd")},
      {QStringLiteral("@sum"), QStringLiteral("'@sum")},
      {QStringLiteral("=A1,B1"), QStringLiteral("\"'=A1,B1\"")},
      {QStringLiteral("a=b"), QStringLiteral("a=b")},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(csvTextCell(c.text), c.cell) << c.text.toStdString();
}

TEST(MetricsExport, SizesAndNumbersUseTheExportsOwnForms) {
  const std::pair<qint64, QString> sizes[] = {
      {0, QStringLiteral("0 B")},
      {1023, QStringLiteral("1023 B")},
      {1536, QStringLiteral("1.5 KB")},
      {5242880, QStringLiteral("5.0 MB")},
      {1073741824, QStringLiteral("1.00 GB")},
      {1ll << 40, QStringLiteral("1024.00 GB")},
  };
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(exportBytes(bytes), text) << bytes;

  const std::tuple<double, int, QString> numbers[] = {
      {0.25, 1, QStringLiteral("0.3")},   {-0.25, 1, QStringLiteral("-0.3")},
      {2.5, 0, QStringLiteral("3")},      {std::nan(""), 1, QStringLiteral("NaN")},
      {1e21, 1, QStringLiteral("1e+21")}, {99.95, 0, QStringLiteral("100")},
  };
  for (const auto& [value, decimals, text] : numbers) {
    EXPECT_EQ(fixedDecimals(value, decimals), text) << value;
  }
}

TEST(MetricsExport, WritesUnderDocumentsAndReplacesAnExportOfTheSameSecond) {
  QTemporaryDir home;
  MetricsExportService service(home.path() + QStringLiteral("/Documents"));
  const QString path = service.exportSnapshot(fullInput(), kAt);
  EXPECT_EQ(path, home.path() + QStringLiteral("/Documents/ZelmorTarvo/exports/"
                                               "metrics_20260102_030405.csv"));
  EXPECT_EQ(service.exportSnapshot(MetricsExportInput{}, kAt), path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), golden(QStringLiteral("metrics_export_empty.csv")));
}

TEST(MetricsExport, AFolderThatCannotBeMadeIsAnError) {
  QTemporaryDir home;
  QFile blocker(home.path() + QStringLiteral("/Documents"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
  blocker.close();
  MetricsExportService service(blocker.fileName());
  EXPECT_THROW(service.exportSnapshot(fullInput(), kAt), std::runtime_error);
}

}  // namespace
}  // namespace zt::app::monitor
