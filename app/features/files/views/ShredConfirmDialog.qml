import QtQuick
import ZmKit
import App

// The last word before files are destroyed; finishes with true for "Shred Permanently".
TarvoDialog {
    id: root
    objectName: "shredConfirmDialog"
    required property shredderView view

    Rectangle {
        implicitWidth: 440 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.confirmTitle

        Column {
            id: column
            x: 24
            y: 24
            width: 440
            spacing: 12
            Row {
                spacing: 8
                ZmIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: ZmGlyph.AlertTriangle
                    size: 20
                    color: Zm.theme.statusWarning
                }
                ZmLabel {
                    text: root.view.confirmTitle
                    textStyle: Zm.theme.titleLarge
                    Accessible.role: Accessible.Heading
                }
            }
            ZmLabel {
                objectName: "shredConfirmDialog.body"
                width: parent.width
                text: root.view.confirmBody
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            ZmLabel {
                width: parent.width
                text: root.view.confirmPasses
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            AppAlert {
                width: parent.width
                tone: "warning"
                title: root.view.confirmWarningTitle
                message: root.view.confirmWarning
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "shredConfirmDialog.cancel"
                    kind: "text"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "shredConfirmDialog.confirm"
                    destructive: true
                    text: root.view.confirmAction
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
