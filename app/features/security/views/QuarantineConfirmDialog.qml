import QtQuick
import ZmKit
import App

// Asks before deleting quarantined files for good: the question, Cancel and the confirm
// button in the critical colours. Any other way of closing it counts as Cancel.
TarvoDialog {
    id: root
    objectName: "quarantineConfirmDialog"
    property string message: ""
    property string confirmLabel: ""
    property string cancelLabel: ""
    property string target: ""
    signal confirmed(string target)
    onFinished: result => { if (result === true) root.confirmed(root.target) }

    function ask(text, label, path) {
        message = text
        confirmLabel = label
        target = path
        open()
    }

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.message

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 16
            ZmLabel {
                objectName: "quarantineConfirmDialog.message"
                width: parent.width
                text: root.message
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "quarantineConfirmDialog.cancel"
                    kind: "secondary"
                    text: root.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "quarantineConfirmDialog.confirm"
                    destructive: true
                    text: root.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
