import QtQuick
import ZmKit
import App

// The scans, audits and cleans of the last 14 days and the next scheduled scan.
AppCard {
    id: root
    objectName: "dashboard.timeline"
    readonly property timelineView view: Dashboard.timeline
    implicitHeight: column.height + 2 * effectivePadding
    padding: 16

    Column {
        id: column
        width: parent.width
        spacing: 10
        Flow {
            width: parent.width
            spacing: 16
            ZmLabel {
                text: root.view.heading
                textStyle: Zm.theme.mono(11, Zm.theme.textSecondary, 1.2)
                font.letterSpacing: 0.8
                Accessible.role: Accessible.Heading
            }
            DashboardNote { text: root.view.legend; wrapMode: Text.NoWrap }
        }
        TarvoTimeline {
            objectName: "dashboard.timeline.chart"
            width: parent.width
            windowStart: root.view.from
            windowEnd: root.view.to
            now: root.view.now
            events: root.view.events
            nowLabel: root.view.nowLabel
            dayLabels: root.view.dayLabels
            semanticsLabel: root.view.semantics
            scanning: root.view.scanning
            emptyText: root.view.emptyText
        }
    }
}
