import QtQuick
import ZmKit
import App

// The last six scores as a line, with the first and the last date; one line of text
// until there are two.
TarvoCard {
    id: root
    objectName: "security.audit.history"
    required property auditTabView view
    title: view.historyTitle

    Column {
        width: parent.width
        spacing: 4
        AuditHistoryChart {
            objectName: "security.audit.historyChart"
            width: parent.width
            height: 90
            visible: root.view.showChart
            points: root.view.historyPoints
            lineColor: Zm.theme.primaryColor
            gridColor: Zm.theme.chartGrid
        }
        Item {
            width: parent.width
            height: firstDate.implicitHeight
            visible: root.view.showChart
            AuditNote {
                id: firstDate
                text: root.view.historyFirst
            }
            AuditNote {
                anchors.right: parent.right
                text: root.view.historyLast
            }
        }
        ZmLabel {
            width: parent.width
            visible: !root.view.showChart
            text: root.view.historyOne
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.surfaces.inkMuted
            wrapMode: Text.Wrap
        }
    }
}
