#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::app::monitor {

// One graphics processor.
struct GpuInfo {
  QString name;    // empty when not reported
  QString vendor;  // normalised; empty when not reported
  std::optional<qint64> vramMb;
  std::optional<QString> metal;
  bool operator==(const GpuInfo&) const = default;
};

// "512 MB" below 1,024 MiB, "1.5 GB" from there; none without a figure.
std::optional<QString> vramText(const GpuInfo& gpu);

// The display report of the macOS system profiler (JSON) as its processors; throws
// std::runtime_error on text that is not that report.
QList<GpuInfo> parseSystemProfiler(const QString& text);

// A vendor text as one of Apple, Intel, AMD, NVIDIA, else the text without its first
// "sppci_vendor_".
QString cleanVendor(const QString& text);
// "8 GB" as 8192 MiB, "512 MB" as 512; none for any other form.
std::optional<qint64> parseVramMacOS(const QString& text);

// The vendor glyph of a processor's card.
int gpuVendorGlyph(const QString& vendor);

}  // namespace zt::app::monitor
