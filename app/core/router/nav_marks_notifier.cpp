#include "core/router/nav_marks_notifier.h"

namespace zt::app {

void NavMarksNotifier::setSources(NavMarkSources sources) {
  m_sources = std::move(sources);
  NavMarks marks = computeNavMarks(m_sources);
  if (marks == m_marks) return;
  m_marks = std::move(marks);
  emit stateChanged();
}

void SidebarExpandedNotifier::set(bool expanded) {
  if (expanded == m_expanded) return;
  m_expanded = expanded;
  emit stateChanged();
}

}  // namespace zt::app
