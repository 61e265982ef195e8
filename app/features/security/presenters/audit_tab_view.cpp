#include "features/security/presenters/audit_tab_view.h"

#include <algorithm>

#include "features/security/models/audit_check_text.h"
#include "features/security/models/audit_score.h"
#include "l10n/app_localizations.h"
#include "shared/utils/local_dates.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {

namespace {

int statusIcon(int status) {
  switch (status) {
    case 0:
      return static_cast<int>(kit::ZmGlyph::CheckCircle2);
    case 1:
      return static_cast<int>(kit::ZmGlyph::AlertTriangle);
    default:
      return static_cast<int>(kit::ZmGlyph::AlertOctagon);
  }
}

int countOf(const QList<AuditCheckData>& checks, int status) {
  return static_cast<int>(std::count_if(checks.begin(), checks.end(),
                                        [status](const auto& c) { return c.status() == status; }));
}

void addTexts(AuditTabView& view, const AppLocalizations& l, const QString& osName) {
  view.runningText = l.security_auditRunning();
  view.failedTitle = l.audit_failedTitle();
  view.failedHint = l.audit_failedHint();
  view.retryLabel = l.common_retry();
  view.emptyTitle = l.audit_noAuditTitle();
  view.emptyBody = l.audit_noAuditBody(osName);
  view.runLabel = l.audit_run();
  view.needsYouTitle = l.audit_needsYou();
  view.fixLabel = l.security_fix();
  view.copyName = l.audit_copyName();
  view.copyDescription = l.dashboard_copyDescription();
  view.copyValue = l.audit_copyValue();
  view.passedTitle = l.audit_passedTitle();
  view.scoreTitle = l.audit_scoreTitle();
  view.checkAgainLabel = l.audit_checkAgain();
  view.ofHundred = l.audit_ofHundred();
  view.historyTitle = l.audit_lastAudits();
  view.historyOne = l.audit_historyOne();
}

AuditCheckRowView checkRow(const AuditCheckData& check, int index, const AppLocalizations& l) {
  AuditCheckRowView row;
  row.index = index;
  row.status = check.status();
  row.icon = statusIcon(check.status());
  row.name = nameText(l, check);
  row.severity = auditSeverityLabel(l, check.severity()).toUpper();
  row.description = descriptionText(l, check);
  row.current = l.audit_current(valueText(l, check));
  row.hasFix = check.fixAction().has_value();
  return row;
}

void addScore(AuditTabView& view, const SecurityAuditData& result, const QList<int>& order,
              const AppLocalizations& l) {
  const QList<AuditCheckData>& checks = result.checks();
  const int failed = countOf(checks, 2);
  const int review = countOf(checks, 1);
  const int passed = countOf(checks, 0);
  view.score = static_cast<int>(result.score());
  view.scoreText = QString::number(view.score);
  if (failed > 0) {
    view.headline = l.audit_offCount(failed);
    view.headlineIcon = static_cast<int>(kit::ZmGlyph::AlertOctagon);
    view.headlineTone = 2;
  } else if (review > 0) {
    view.headline = l.audit_toReviewCount(review);
    view.headlineIcon = static_cast<int>(kit::ZmGlyph::AlertTriangle);
    view.headlineTone = 1;
  } else {
    view.headline = l.audit_allOn();
    view.headlineIcon = static_cast<int>(kit::ZmGlyph::CheckCircle2);
  }
  if (!order.isEmpty()) {
    const int first = order.first();
    view.projection =
        l.audit_projection(nameText(l, checks[first]), projectedAuditScore(checks, first));
  }
  view.stats = {{l.audit_statFailed(), QString::number(failed)},
                {l.audit_toReview(), QString::number(review)},
                {l.audit_statPassed(), QString::number(passed)}};
  view.needsYouNote = l.audit_needsYouCount(failed, review);
  view.passedNote = l.audit_checksCount(passed);
}

void addHistory(AuditTabView& view, const QList<AuditHistoryEntry>& history,
                const AuditViewContext& context) {
  const QList<AuditHistoryEntry> last = history.mid(std::max<qsizetype>(0, history.size() - 6));
  view.showChart = last.size() >= 2;
  if (!view.showChart) return;
  for (qsizetype i = 0; i < last.size(); ++i) {
    view.historyPoints.append(QPointF(static_cast<double>(i), last[i].score));
  }
  view.historyFirst = shortMonthDay(last.first().at.date(), context.locale);
  const QDate lastDay = last.last().at.date();
  view.historyLast = lastDay == context.today ? context.l10n.audit_historyToday()
                                              : shortMonthDay(lastDay, context.locale);
}

}  // namespace

QList<int> needsYouOrder(const QList<AuditCheckData>& checks) {
  QList<int> order;
  for (int i = 0; i < checks.size(); ++i) {
    if (checks[i].status() == 2) order.append(i);
  }
  for (int i = 0; i < checks.size(); ++i) {
    if (checks[i].status() == 1) order.append(i);
  }
  std::stable_sort(order.begin(), order.end(), [&checks](int a, int b) {
    if (checks[a].status() != checks[b].status()) return checks[a].status() > checks[b].status();
    return checks[a].severity() > checks[b].severity();
  });
  return order;
}

AuditTabView auditTabView(const AuditState& state, const QList<AuditHistoryEntry>& history,
                          const AuditViewContext& context) {
  const AppLocalizations& l = context.l10n;
  AuditTabView view;
  addTexts(view, l, context.osName);
  if (state.status == AuditStatus::scanning) {
    view.mode = QStringLiteral("running");
    return view;
  }
  if (state.status == AuditStatus::error) {
    view.mode = QStringLiteral("failed");
    return view;
  }
  if (!state.result) {
    view.mode = QStringLiteral("empty");
    return view;
  }
  view.mode = QStringLiteral("result");
  const QList<AuditCheckData>& checks = state.result->checks();
  const QList<int> order = needsYouOrder(checks);
  for (int index : order) view.needsYou.append(checkRow(checks[index], index, l));
  for (int i = 0; i < checks.size(); ++i) {
    if (checks[i].status() != 0) continue;
    view.passed.append({i, nameText(l, checks[i]), descriptionText(l, checks[i]),
                        valueText(l, checks[i]), view.passed.isEmpty()});
  }
  addScore(view, *state.result, order, l);
  addHistory(view, history, context);
  return view;
}

}  // namespace zt::app::security
