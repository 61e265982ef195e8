import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Two weeks of scans, cleans and the next planned scan around a now line.
Item {
    id: root
    objectName: "tarvo-timeline"
    property date windowStart
    property date windowEnd
    property date now
    // Events: {at, description, figure (optional), kind ("clean", "scan", "planned")}.
    property var events: []
    property string nowLabel: ""
    // Labels of Monday ticks by ISO date.
    property var dayLabels: ({})
    property string semanticsLabel: ""
    property bool scanning: false
    property string emptyText: ""

    implicitWidth: 600
    height: 84
    Accessible.role: Accessible.Chart
    Accessible.name: semanticsLabel

    TimelinePainter {
        id: painter
        anchors.fill: parent
        windowStart: root.windowStart
        windowEnd: root.windowEnd
        now: root.now
        events: root.events
        nowLabel: root.nowLabel
        dayLabels: root.dayLabels
        scanning: root.scanning
        emptyText: root.events.length === 0 ? root.emptyText : ""
        accent: Zm.theme.primaryColor
        ink: Zm.theme.surfaces.ink
        muted: Zm.theme.surfaces.inkMuted
        monoFamily: ZmFonts.mono
    }
    // One focus target per mark: events too close to tell apart share one.
    Repeater {
        model: painter.marks
        delegate: Item {
            id: dot
            required property var modelData
            x: modelData.x - 8
            y: 42
            width: 16
            height: 16
            activeFocusOnTab: true
            Accessible.name: modelData.description
            TarvoFocusRing { visible: dot.activeFocus; target: dot; cornerRadius: 8 }
            HoverHandler { id: hover }
            // Keyboard focus opens the description at once.
            ZmToolTip { id: tip; visible: hover.hovered || dot.activeFocus; delay: dot.activeFocus ? 0 : tip.c.tooltipDelay; text: dot.modelData.description }
        }
    }
}
