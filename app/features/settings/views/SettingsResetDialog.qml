import QtQuick
import ZmKit
import App

// Asks before every setting goes back to its default; only the Reset button goes on.
TarvoDialog {
    id: root
    objectName: "settings.resetDialog"
    readonly property settingsConfirmView view: Settings.resetConfirm

    onFinished: (confirmed) => { if (confirmed === true) Settings.resetAll() }

    Rectangle {
        implicitWidth: 420
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16
            ZmLabel {
                width: parent.width
                text: root.view.title
                textStyle: Zm.theme.titleLarge
                color: Zm.theme.textPrimary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ZmLabel {
                objectName: "settings.resetDialog.message"
                width: parent.width
                text: root.view.message
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "settings.resetDialog.cancel"
                    kind: "secondary"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "settings.resetDialog.confirm"
                    kind: "filled"
                    destructive: true
                    text: root.view.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
