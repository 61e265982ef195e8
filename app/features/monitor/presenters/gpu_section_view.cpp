#include "features/monitor/presenters/gpu_section_view.h"

#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::monitor {
namespace {

GpuCardView gpuCard(const GpuInfo& gpu, const AppLocalizations& l10n) {
  GpuCardView card;
  card.glyph = gpuVendorGlyph(gpu.vendor);
  card.name = gpu.name.isEmpty() ? l10n.monitor_gpuUnnamed() : gpu.name;
  card.vendor = gpu.vendor.isEmpty() ? l10n.common_unknown() : gpu.vendor;
  card.chips << MonitorValueRow{kit::ZmGlyph::MemoryStick, QStringLiteral("VRAM"),
                                vramText(gpu).value_or(l10n.monitor_gpuVramShared()), 0};
  if (gpu.metal)
    card.chips << MonitorValueRow{kit::ZmGlyph::Zap, QStringLiteral("Metal"), *gpu.metal, 0};
  return card;
}

}  // namespace

GpuSectionView gpuSectionView(const GpuState& gpus, const ExtraReadingsState& extra,
                              const AppLocalizations& l10n) {
  GpuSectionView view;
  view.title = QStringLiteral("GPU");
  view.loading = gpus.isLoading;
  if (!gpus.isLoading) {
    if (gpus.error) {
      view.message = *gpus.error;
    } else if (gpus.gpus.isEmpty()) {
      view.message = l10n.monitor_noGpuInfo();
    } else {
      view.count = l10n.monitor_gpuCount(static_cast<int>(gpus.gpus.size()));
      for (const GpuInfo& gpu : gpus.gpus) view.cards << gpuCard(gpu, l10n);
    }
  }
  const std::optional<qint64> load = extra.latest ? extra.latest->gpuLoad : std::nullopt;
  view.showLoad = load.has_value();
  if (load) {
    view.load = MonitorValueRow{0, l10n.monitor_gpuLoad(),
                                QString::number(*load) + QStringLiteral(" %"), 0};
  }
  view.showHistory = view.showLoad && extra.gpuHistory.size() >= 2;
  view.historyCaption = l10n.monitor_lastHour();
  view.history = percentLineView(extra.gpuHistory);
  return view;
}

}  // namespace zt::app::monitor
