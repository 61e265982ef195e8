#include "features/tools/presenters/shredder_tool_view.h"

#include <climits>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

QString screenOf(const ShredderState& state) {
  if (state.shredding) return QStringLiteral("shredding");
  if (state.result) return QStringLiteral("result");
  if (state.errorText) return QStringLiteral("error");
  return QStringLiteral("main");
}

int saturatedInt(quint64 value) { return static_cast<int>(std::min<quint64>(value, INT_MAX)); }

void describeResult(const ShredResultData& result, const AppLocalizations& l10n,
                    ShredderToolView& view) {
  view.completeTitle = l10n.toolShred_complete();
  view.destroyed = l10n.files_shredDestroyedCount(saturatedInt(result.shreddedCount()));
  view.overwritten =
      l10n.files_shredOverwritten(formatBytesBigInt(QString::number(result.bytesOverwritten())));
  if (result.failedCount() > 0) {
    view.failuresTitle = l10n.files_shredErrors(saturatedInt(result.failedCount()));
    view.failures = result.errors().join(QLatin1Char('\n'));
  }
}

ShredConfirmView confirmView(const ShredderState& state, const AppLocalizations& l10n) {
  return {l10n.files_shredConfirmTitle(),
          l10n.files_shredConfirmBody(static_cast<int>(state.files.size()),
                                      formatBytes(state.totalBytes())),
          l10n.files_shredConfirmPasses(state.passes),
          l10n.tools_shredCannotBeUndone(),
          l10n.common_cancel(),
          l10n.files_shredPermanently()};
}

}  // namespace

ShredderToolView shredderToolView(const ShredderState& state, const AppLocalizations& l10n) {
  ShredderToolView view;
  view.screen = screenOf(state);
  view.shredding = l10n.files_shredding();
  view.overwriting = l10n.files_shredOverwriting(state.passes);
  if (state.result) describeResult(*state.result, l10n, view);
  view.doneLabel = l10n.common_done();
  view.failedTitle = l10n.toolShred_failed();
  view.errorText = state.errorText.value_or(QString());
  view.tryAgainLabel = l10n.toolShred_tryAgain();
  view.dropHint = l10n.toolShred_dropHint();
  view.dropWarning = l10n.toolShred_dropWarning();
  view.passesLabel = l10n.files_shredPasses();
  view.passChoices = {
      {1, QStringLiteral("1 ") + l10n.cleaner_presetQuick(), state.passes == 1},
      {3, QStringLiteral("3 ") + l10n.cleaner_presetStandard(), state.passes == 3},
      {7, QStringLiteral("7 DoD"), state.passes == 7},
  };
  for (const ShredFile& file : state.files) {
    view.files.append({file.name, file.path, formatBytes(file.sizeBytes)});
  }
  view.noFiles = l10n.toolShred_noFiles();
  view.removeTip = l10n.toolShred_remove();
  view.warningTitle = l10n.toolShred_warningTitle();
  view.warningBody = l10n.toolShred_warningBody();
  if (!state.files.isEmpty()) {
    view.summary = l10n.files_shredSummary(static_cast<int>(state.files.size()),
                                           formatBytes(state.totalBytes()), state.passes);
  }
  view.clearAllLabel = l10n.files_shredClearAll();
  view.shredLabel = l10n.files_shred();
  view.canShred = !state.files.isEmpty() && !state.shredding;
  view.confirm = confirmView(state, l10n);
  return view;
}

}  // namespace zt::app::tools
