import QtQuick
import ZmKit
import App

// The past tests, newest first: time, download, upload and latency.
Column {
    id: root
    objectName: "tools.speed.table"
    property speedToolView view
    spacing: 6

    ZmLabel {
        text: root.view.tableTitle
        textStyle: Zm.theme.titleSmall
        Accessible.role: Accessible.Heading
    }
    AppCard {
        width: parent.width
        emphasis: "quiet"
        Column {
            width: parent.width
            SpeedHistoryLine {
                width: parent.width
                cells: [root.view.timeLabel, root.view.downloadLabel, root.view.uploadLabel, root.view.latencyLabel]
                header: true
            }
            Repeater {
                model: root.view.rows
                delegate: SpeedHistoryLine {
                    required property speedHistoryRowView modelData
                    width: parent.width
                    cells: [modelData.time, modelData.download, modelData.upload, modelData.latency]
                }
            }
        }
    }
}
