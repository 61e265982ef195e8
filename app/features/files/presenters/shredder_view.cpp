#include "features/files/presenters/shredder_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::files {

namespace {

// Two paths of the form this platform's files have, for the hint of the path field.
QStringList examplePaths(const QString& platform) {
  if (platform == u"macos") {
    return {QStringLiteral("/Users/you/file1.txt"), QStringLiteral("/Users/you/file2.pdf")};
  }
  if (platform == u"windows") {
    return {QStringLiteral("C:\\Users\\you\\file1.txt"),
            QStringLiteral("C:\\Users\\you\\file2.pdf")};
  }
  return {QStringLiteral("/home/you/file1.txt"), QStringLiteral("/home/you/file2.pdf")};
}
constexpr int kPassValues[] = {1, 3, 7, 35};

int countOf(qsizetype count) { return static_cast<int>(count); }

QList<PassChoice> passChoices(const AppLocalizations& l) {
  return {{1, QStringLiteral("1 (") + l.settings_scanDepthQuick() + QLatin1Char(')')},
          {3, QStringLiteral("3 (") + l.settings_scanDepthStandard() + QLatin1Char(')')},
          {7, QStringLiteral("7 (DoD)")},
          {35, QStringLiteral("35 (Gutmann)")}};
}

}  // namespace

QStringList enteredPaths(const QString& text) {
  QStringList paths;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString path = line.trimmed();
    if (!path.isEmpty()) paths.append(path);
  }
  return paths;
}

ShredderView shredderView(const ShredderState& state, const AppLocalizations& l,
                          const QString& platform) {
  ShredderView view;
  view.showResult = state.status == ShredderStatus::complete;
  view.shredding = state.status == ShredderStatus::shredding;
  view.showFiles = !view.showResult && !view.shredding;
  view.addLabel = l.files_shredAddFiles();
  view.clearLabel = l.files_shredClearAll();
  view.passesLabel = l.files_shredPasses();
  view.passChoices = passChoices(l);
  const bool offered = std::find(std::begin(kPassValues), std::end(kPassValues), state.passes) !=
                       std::end(kPassValues);
  view.passes = offered ? state.passes : ShredderState::kDefaultPasses;
  view.hasFiles = !state.selectedFiles.isEmpty();
  const int count = countOf(state.selectedFiles.size());
  const QString total = formatBytes(state.totalSizeBytes());
  view.emptyTitle = l.files_secureShredder();
  view.emptyHint = l.files_shredEmptyHint();
  view.footerWarning = l.files_shredFooterWarning();
  if (count > 0) view.summary = l.files_shredSummary(count, total, state.passes);
  view.shredLabel = l.files_shred();
  view.shreddingTitle = l.files_shredding();
  view.shreddingDetail = l.files_shredOverwriting(state.passes);
  view.addTitle = l.files_shredAddFilesTitle();
  view.addHint = l.files_shredAddFilesHint(examplePaths(platform).join(QLatin1Char('\n')));
  view.dragHint = l.files_shredDragHint(platform);
  view.addConfirm = l.common_add();
  view.cancelLabel = l.common_cancel();
  view.removeLabel = l.common_delete();
  view.confirmTitle = l.files_shredConfirmTitle();
  view.confirmBody = l.files_shredConfirmBody(count, total);
  view.confirmPasses = l.files_shredConfirmPasses(state.passes);
  view.confirmWarningTitle = l.tools_shredCannotBeUndone();
  view.confirmWarning = l.files_shredNoRecovery(platform);
  view.confirmAction = l.files_shredPermanently();
  view.doneLabel = l.common_done();
  view.resultTitle = l.files_shredComplete();
  if (state.result) {
    const ShredResultData& result = *state.result;
    view.resultText =
        l.files_shredDestroyedCount(static_cast<int>(result.shreddedCount())) + QLatin1Char('\n') +
        l.files_shredOverwritten(formatBytes(saturatedToSigned(result.bytesOverwritten())));
    view.showErrors = result.failedCount() > 0;
    view.errorsTitle = l.files_shredErrors(static_cast<int>(result.failedCount()));
    view.errorsText = result.errors().join(QLatin1Char('\n'));
  }
  return view;
}

}  // namespace zt::app::files
