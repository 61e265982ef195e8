import QtQuick
import ZmKit
import App

// Moving a flagged file to the Trash, after a question; closing it otherwise deletes
// nothing.
TarvoDialog {
    id: root
    objectName: "threatDeleteDialog"
    readonly property threatDeleteDialogView view: Security.threatDelete
    onFinished: result => { if (result === true) Security.deleteThreat(root.view.path) }

    Rectangle {
        implicitWidth: 460 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Column {
            id: column
            x: 24
            y: 24
            width: 460
            spacing: 12
            ZmLabel {
                width: parent.width
                text: root.view.title
                textStyle: Zm.theme.titleLarge
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.question
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            Rectangle {
                width: parent.width
                height: pathText.implicitHeight + 16
                radius: 6
                color: Zm.theme.surfaces.well
                ZmLabel {
                    id: pathText
                    x: 8
                    y: 8
                    width: parent.width - 16
                    text: root.view.shownPath
                    textStyle: Zm.theme.mono(11, Zm.theme.textPrimary, 1.3)
                    wrapMode: Text.WrapAnywhere
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "threatDeleteDialog.cancel"
                    kind: "secondary"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "threatDeleteDialog.confirm"
                    destructive: true
                    text: root.view.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
