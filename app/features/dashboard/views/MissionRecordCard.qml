import QtQuick
import ZmKit
import App

// The mission record's totals, with the button that switches the record off.
TarvoCard {
    id: root
    objectName: "dashboard.record"
    readonly property missionRecordView view: Dashboard.record
    visible: view.shown
    height: visible ? implicitHeight : 0
    title: view.title
    trailing: Row {
        spacing: 8
        DashboardNote {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.local
            wrapMode: Text.NoWrap
        }
        TarvoButton {
            objectName: "dashboard.record.hide"
            kind: "text"
            text: root.view.hide
            onClicked: Dashboard.hideRecord()
        }
    }

    Column {
        width: parent.width
        ZmLabel {
            visible: root.view.emptyText !== ""
            width: parent.width
            text: root.view.emptyText
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Row {
            visible: root.view.emptyText === ""
            width: parent.width
            Repeater {
                model: root.view.figures
                delegate: Column {
                    required property recordFigure modelData
                    width: parent.width / 3
                    spacing: 2
                    Row {
                        spacing: 4
                        ZmLabel {
                            id: value
                            text: modelData.value
                            textStyle: Zm.theme.headlineSmall
                        }
                        ZmLabel {
                            anchors.baseline: value.baseline
                            visible: modelData.unit !== ""
                            text: modelData.unit
                            textStyle: Zm.theme.mono(12, Zm.theme.textSecondary, 1.2)
                        }
                    }
                    DashboardNote { width: parent.width; text: modelData.caption }
                }
            }
        }
    }
}
