import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A running audit: a busy ring and the running text, centred.
Item {
    id: root
    objectName: "security.audit.running"
    required property auditTabView view

    Column {
        anchors.centerIn: parent
        spacing: 16
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: root.visible
            Accessible.name: root.view.runningText
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.runningText
            textStyle: Zm.theme.bodyMedium
        }
    }
}
