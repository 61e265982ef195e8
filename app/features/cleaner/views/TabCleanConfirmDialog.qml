import QtQuick
import ZmKit
import App

// Asks before a clean of the Browsers or Projects tab, in the words the tab prepared.
// Closes with true only through the clean button. Element keys start with `key`.
TarvoDialog {
    id: root
    property string key
    property tabConfirmView view
    objectName: key

    Rectangle {
        implicitWidth: 460
        implicitHeight: column.implicitHeight + 48
        radius: DesktopTokens.borderRadiusMd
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
                font.pixelSize: 18
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                objectName: root.key + ".body"
                width: parent.width
                text: root.view.body
                textStyle: Zm.theme.bodySmall
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: root.key + ".cancel"
                    kind: "secondary"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: root.key + ".ok"
                    kind: "filled"
                    destructive: true
                    text: root.view.okLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
