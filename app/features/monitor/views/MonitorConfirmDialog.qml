import QtQuick
import ZmKit
import App

// A confirmation: title, body, a cancel button and a confirming one (in the critical
// colours when destructive). Closes with true only through the confirming button.
TarvoDialog {
    id: root
    objectName: "monitor.confirm"
    property string title: ""
    property string body: ""
    property string cancelLabel: ""
    property string confirmLabel: ""
    property bool destructive: false

    Rectangle {
        implicitWidth: 440
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16
            ZmLabel {
                width: parent.width
                text: root.title
                textStyle: Zm.theme.titleLarge
                font.pixelSize: 18
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ZmLabel {
                objectName: "monitor.confirm.body"
                width: parent.width
                text: root.body
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "monitor.confirm.cancel"
                    kind: "secondary"
                    text: root.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "monitor.confirm.ok"
                    kind: "filled"
                    destructive: root.destructive
                    text: root.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
