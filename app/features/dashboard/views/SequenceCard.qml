import QtQuick
import ZmKit
import App

// The running smart scan: the four phases with their clocks, the junk found so far, the
// elapsed time and the findings as each phase closes.
TarvoCard {
    id: root
    objectName: "dashboard.sequence"
    readonly property sequenceCardView view: Dashboard.sequence
    title: view.title
    trailing: DashboardNote { text: root.view.trailer; wrapMode: Text.NoWrap }

    Column {
        width: parent.width
        spacing: 14
        TarvoScanRail {
            objectName: "dashboard.sequence.rail"
            width: parent.width
            phases: root.view.phases
        }
        Flow {
            width: parent.width
            spacing: 28
            Column {
                spacing: 4
                DashboardNote { text: root.view.junkCaption; wrapMode: Text.NoWrap }
                Row {
                    spacing: 6
                    ZmLabel {
                        objectName: "dashboard.sequence.junk"
                        text: root.view.junkNumber
                        textStyle: Zm.theme.headlineSmall
                    }
                    ZmLabel {
                        anchors.baseline: parent.children[0].baseline
                        text: root.view.junkUnit
                        textStyle: Zm.theme.bodyMedium
                        color: Zm.theme.textSecondary
                    }
                }
            }
            Column {
                spacing: 4
                DashboardNote { text: root.view.elapsedCaption; wrapMode: Text.NoWrap }
                MissionClock {
                    objectName: "dashboard.sequence.elapsed"
                    startTime: root.view.startedAt
                    clockStyle: Zm.theme.mono(26, Zm.theme.textPrimary, 1.1)
                }
            }
            DashboardNote {
                width: Math.min(300, root.width - 40)
                text: root.view.note
            }
        }
        Column {
            width: parent.width
            Repeater {
                model: root.view.findings
                delegate: DashboardRow {
                    required property findingRow modelData
                    width: parent.width
                    ConditionGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        severity: modelData.severity
                        size: 16
                    }
                    ZmLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 40 - note.implicitWidth
                        text: modelData.text
                        textStyle: Zm.theme.bodyMedium
                        elide: Text.ElideRight
                    }
                    DashboardNote {
                        id: note
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.note
                        wrapMode: Text.NoWrap
                    }
                }
            }
            DashboardRow {
                visible: root.view.findings.length === 0
                width: parent.width
                DashboardNote {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.view.noFindings
                }
            }
        }
    }
}
