import QtQuick
import ZmKit
import App

// The question before an output takes the place of the file it is made from; only the
// confirming button goes ahead.
TarvoDialog {
    id: root
    objectName: "tools.encryptor.replaceConfirm"
    property encryptorToolView view
    signal confirmed()

    onFinished: (result) => { if (result === true) root.confirmed() }

    Rectangle {
        implicitWidth: 420 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.replaceTitle

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 10
            ZmLabel {
                width: parent.width
                text: root.view.replaceTitle
                textStyle: Zm.theme.titleLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.replaceMessage
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "tools.encryptor.replaceConfirm.cancel"
                    kind: "text"
                    text: root.view.replaceCancel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "tools.encryptor.replaceConfirm.confirm"
                    destructive: true
                    text: root.view.replaceConfirm
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
