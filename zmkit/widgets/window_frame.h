#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace zt::kit {

class WindowEdgeResizer;

// The frame of the application's window. Where the window manager moves and resizes a
// window when asked, the window goes without the manager's decorations: its own title bars
// hold the window buttons and move it, its edges and corners resize it, and the manager's
// snapping and shortcuts stay as they are. Elsewhere the window keeps the manager's
// decorations and the title bars that would only repeat them are left out.
class WindowFrame : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Whether the window draws its own title bar with the window buttons (true until the host
  // frames the window otherwise).
  Q_PROPERTY(bool ownFrame READ ownFrame NOTIFY ownFrameChanged)
  // The bottom edge, in the scene, of the title bar the window shows now; 0 with none. What
  // covers the window while a dialog is open leaves the title bar above it free, so the
  // window still moves and keeps its buttons.
  Q_PROPERTY(qreal titleBarBottom READ titleBarBottom NOTIFY titleBarBottomChanged)

 public:
  static WindowFrame* instance();
  static WindowFrame* create(QQmlEngine*, QJSEngine*);

  bool ownFrame() const { return m_ownFrame; }
  // Draws `window` without the manager's decorations (`own`) or with them.
  void frame(QWindow& window, bool own);

  // The window actions of a title bar, on the window that shows `item`. A move or resize the
  // platform refuses gives the window its manager's decorations back.
  Q_INVOKABLE bool startMove(QQuickItem* item);
  Q_INVOKABLE void toggleMaximized(QQuickItem* item);
  Q_INVOKABLE void minimize(QQuickItem* item);
  Q_INVOKABLE void close(QQuickItem* item);
  bool startResize(QWindow& window, Qt::Edges edges);

  // A title bar tells the frame it exists; it is followed as it shows, hides, resizes and goes.
  Q_INVOKABLE void trackTitleBar(QQuickItem* bar);
  qreal titleBarBottom() const { return m_titleBarBottom; }
  // The title bars that show now.
  QList<QQuickItem*> shownTitleBars() const;

  // Tests start from the state the application starts in.
  void resetForTest();

 signals:
  void ownFrameChanged();
  void titleBarBottomChanged();

 private:
  explicit WindowFrame(QObject* parent = nullptr) : QObject(parent) {}
  // After a refused move or resize of the window this frame drew.
  void keepManagersDecorations(QWindow& window);
  void setOwnFrame(bool own);
  void measureTitleBars();

  bool m_ownFrame = true;
  QPointer<QWindow> m_window;
  QPointer<WindowEdgeResizer> m_edges;
  QList<QPointer<QQuickItem>> m_titleBars;
  qreal m_titleBarBottom = 0;
};

}  // namespace zt::kit
