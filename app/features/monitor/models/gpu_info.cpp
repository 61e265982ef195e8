#include "features/monitor/models/gpu_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <stdexcept>

#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::monitor {
namespace {

// The text under `key`, none when absent; any other type fails the report.
std::optional<QString> textMember(const QJsonObject& object, const QString& key) {
  if (!object.contains(key)) return std::nullopt;
  const QJsonValue value = object.value(key);
  if (!value.isString()) {
    throw std::runtime_error("display report member " + key.toStdString() + " is not text");
  }
  return value.toString();
}

}  // namespace

std::optional<QString> vramText(const GpuInfo& gpu) {
  if (!gpu.vramMb) return std::nullopt;
  if (*gpu.vramMb < 1024) return QString::number(*gpu.vramMb) + QStringLiteral(" MB");
  return formatDecimal(static_cast<double>(*gpu.vramMb) / 1024.0, 1) + QStringLiteral(" GB");
}

QList<GpuInfo> parseSystemProfiler(const QString& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw std::runtime_error(error.errorString().toStdString());
  }
  if (!document.isObject()) throw std::runtime_error("the display report is not an object");
  const QJsonObject root = document.object();
  const QString reportKey = QStringLiteral("SPDisplaysDataType");
  if (!root.contains(reportKey)) return {};
  if (!root.value(reportKey).isArray()) {
    throw std::runtime_error("SPDisplaysDataType is not a list");
  }
  QList<GpuInfo> gpus;
  for (const QJsonValue& item : root.value(reportKey).toArray()) {
    if (!item.isObject()) throw std::runtime_error("a display entry is not an object");
    const QJsonObject entry = item.toObject();
    GpuInfo gpu;
    gpu.name = textMember(entry, QStringLiteral("sppci_model")).value_or(QString());
    const auto vendor = textMember(entry, QStringLiteral("spdisplays_vendor"));
    const auto pciVendor = textMember(entry, QStringLiteral("sppci_vendor"));
    gpu.vendor = cleanVendor(vendor.value_or(pciVendor.value_or(QString())));
    const auto vram = textMember(entry, QStringLiteral("spdisplays_vram"));
    const auto pciVram = textMember(entry, QStringLiteral("sppci_vram"));
    gpu.vramMb = parseVramMacOS(vram.value_or(pciVram.value_or(QString())));
    gpu.metal = textMember(entry, QStringLiteral("sppci_metal"));
    gpus.append(gpu);
  }
  return gpus;
}

QString cleanVendor(const QString& text) {
  const QString upper = text.toUpper();
  if (upper.contains(QLatin1String("APPLE"))) return QStringLiteral("Apple");
  if (upper.contains(QLatin1String("INTEL"))) return QStringLiteral("Intel");
  if (upper.contains(QLatin1String("AMD")) || upper.contains(QLatin1String("ATI"))) {
    return QStringLiteral("AMD");
  }
  if (upper.contains(QLatin1String("NVIDIA"))) return QStringLiteral("NVIDIA");
  QString cleaned = text;
  const qsizetype prefix = cleaned.indexOf(QLatin1String("sppci_vendor_"));
  if (prefix >= 0) cleaned.remove(prefix, 13);
  return cleaned;
}

std::optional<qint64> parseVramMacOS(const QString& text) {
  const QStringList pieces = text.trimmed().split(QLatin1Char(' '));
  if (pieces.size() < 2) return std::nullopt;
  bool ok = false;
  const qint64 amount = pieces[0].toLongLong(&ok);
  if (!ok) return std::nullopt;
  const QString unit = pieces[1].toUpper();
  if (unit.startsWith(QLatin1String("GB"))) return amount * 1024;
  if (unit.startsWith(QLatin1String("MB"))) return amount;
  return std::nullopt;
}

int gpuVendorGlyph(const QString& vendor) {
  const QString upper = vendor.toUpper();
  if (upper == QLatin1String("APPLE")) return kit::ZmGlyph::Apple;
  if (upper == QLatin1String("NVIDIA") || upper == QLatin1String("AMD")) {
    return kit::ZmGlyph::Gpu;
  }
  if (upper == QLatin1String("INTEL")) return kit::ZmGlyph::Cpu;
  return kit::ZmGlyph::Microchip;
}

}  // namespace zt::app::monitor
