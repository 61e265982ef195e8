import QtQuick
import ZmKit
import App

// The confirmation before shredding: what goes, how often it is overwritten, that it
// cannot be undone; only the confirming button goes ahead.
TarvoDialog {
    id: root
    objectName: "tools.shredConfirm"
    property shredConfirmView view
    signal confirmed()

    onFinished: (result) => { if (result === true) root.confirmed() }

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 10
            ZmLabel {
                width: parent.width
                text: root.view.title
                textStyle: Zm.theme.titleLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.files
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            ZmLabel {
                width: parent.width
                text: root.view.passes
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            AppAlert {
                width: parent.width
                tone: "error"
                message: root.view.warning
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "tools.shredConfirm.cancel"
                    kind: "text"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "tools.shredConfirm.confirm"
                    destructive: true
                    text: root.view.confirmLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
