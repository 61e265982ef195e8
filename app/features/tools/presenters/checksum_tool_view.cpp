#include "features/tools/presenters/checksum_tool_view.h"

#include <algorithm>
#include <climits>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::tools {
namespace {

QString bodyOf(ChecksumStatus status) {
  switch (status) {
    case ChecksumStatus::idle:
      return QStringLiteral("idle");
    case ChecksumStatus::computing:
      return QStringLiteral("computing");
    case ChecksumStatus::done:
      return QStringLiteral("done");
    case ChecksumStatus::error:
      break;
  }
  return QStringLiteral("error");
}

constexpr ChecksumAlgorithm kAlgorithms[] = {ChecksumAlgorithm::md5, ChecksumAlgorithm::sha1,
                                             ChecksumAlgorithm::sha256, ChecksumAlgorithm::sha512};

}  // namespace

QString checksumErrorText(const ChecksumState& state, const AppLocalizations& l10n) {
  const QString message = state.errorMessage.value_or(l10n.common_unknownError());
  if (!state.error) return message;
  // The core names why it could not read the file; without a reason the hint stands.
  if (*state.error == ChecksumError::unreadable) {
    return state.errorMessage ? l10n.toolChecksum_errorFailed(*state.errorMessage)
                              : l10n.toolChecksum_errorUnreadable();
  }
  return l10n.toolChecksum_errorFailed(message);
}

ChecksumToolView checksumToolView(const ChecksumState& state, const AppLocalizations& l10n) {
  ChecksumToolView view;
  view.fileBar = fileBarView(state.filePath, state.status == ChecksumStatus::computing, l10n);
  if (state.result) {
    view.fileBar.size = formatBytesBigInt(QString::number(state.result->size()));
  }
  view.body = bodyOf(state.status);
  view.idleTitle = l10n.toolChecksum_idleTitle();
  view.idleHint = l10n.toolChecksum_idleHint();
  view.computing = l10n.toolChecksum_computing();
  if (state.status == ChecksumStatus::error) view.errorText = checksumErrorText(state, l10n);
  view.verifyTitle = l10n.toolChecksum_verifyTitle();
  view.verifyHint = l10n.toolChecksum_verifyHint();
  view.pasteHint = l10n.toolChecksum_pasteHint();
  view.copyTip = l10n.toolChecksum_copyHash();
  view.copiedTip = l10n.toolChecksum_copied();
  if (!state.result) return view;
  view.completed = l10n.tools_completedIn(
      static_cast<int>(std::min<quint64>(state.result->durationMs(), INT_MAX)));
  for (ChecksumAlgorithm algorithm : kAlgorithms) {
    DigestRowView row{algorithmLabel(algorithm), digestOf(*state.result, algorithm), 0};
    if (state.compareResult && state.compareResult->algorithm == algorithm) {
      row.verdict = state.compareResult->matches ? 1 : 2;
    }
    view.digests.append(row);
  }
  if (state.compareResult) {
    const QString label = algorithmLabel(state.compareResult->algorithm);
    view.badge = state.compareResult->matches ? l10n.toolChecksum_match(label)
                                              : l10n.toolChecksum_mismatch(label);
    view.badgeTone =
        state.compareResult->matches ? QStringLiteral("success") : QStringLiteral("error");
  }
  return view;
}

}  // namespace zt::app::tools
