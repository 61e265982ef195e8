import QtQuick
import ZmKit
import App

// A download's progress: the bar and "{percent}% complete" beside it.
Row {
    id: root
    objectName: "update-progress"
    property real progress: 0
    property string percentText: ""
    spacing: 10

    TarvoProgressBar {
        objectName: "update-progress-bar"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(80, root.width - percent.implicitWidth - root.spacing)
        value: root.progress
        Accessible.name: root.percentText
    }
    ZmLabel {
        id: percent
        objectName: "update-progress-percent"
        anchors.verticalCenter: parent.verticalCenter
        text: root.percentText
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
    }
}
