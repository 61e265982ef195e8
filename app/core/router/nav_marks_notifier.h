#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/router/nav_marks.h"

namespace zt::app {

// Holds the navigation marks; the smart scan, junk scan and clean states feed it their
// changes and it recomputes the marks from all three.
class NavMarksNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the shell scope")

 public:
  using QObject::QObject;
  const NavMarks& marks() const { return m_marks; }
  const NavMarkSources& sources() const { return m_sources; }
  void setSources(NavMarkSources sources);

 signals:
  void stateChanged();

 private:
  NavMarkSources m_sources;
  NavMarks m_marks;
};

// The sidebar's expanded flag: starts from the preference, then follows the collapse button
// for the rest of the run without writing the preference.
class SidebarExpandedNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the shell scope")
  // Whether the sidebar is expanded.
  Q_PROPERTY(bool expanded READ expanded WRITE set NOTIFY stateChanged)

 public:
  explicit SidebarExpandedNotifier(bool initial, QObject* parent = nullptr)
      : QObject(parent), m_expanded(initial) {}
  bool expanded() const { return m_expanded; }
  void set(bool expanded);
  Q_INVOKABLE void toggle() { set(!m_expanded); }

 signals:
  void stateChanged();

 private:
  bool m_expanded;
};

}  // namespace zt::app
