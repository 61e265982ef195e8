import QtQuick
import ZmKit
import App

// Asks before an item goes to the Trash; finishes with true only when confirmed.
TarvoDialog {
    id: root
    objectName: "trashConfirmDialog"
    property string title: ""
    property string question: ""
    property string confirmLabel: ""
    property string cancelLabel: ""

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 16
            ZmLabel {
                width: parent.width
                text: root.title
                textStyle: Zm.theme.titleLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                objectName: "trashConfirmDialog.question"
                width: parent.width
                text: root.question
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "largeFileDeleteDialog.cancel"
                    kind: "text"
                    text: root.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "largeFileDeleteDialog.confirm"
                    destructive: true
                    text: root.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
