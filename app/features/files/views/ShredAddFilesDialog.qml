import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The paths of the files to add, one a line; finishes with the text, or nothing.
TarvoDialog {
    id: root
    objectName: "shredAddFilesDialog"
    required property shredderView view
    onAboutToShow: entry.text = ""

    Rectangle {
        implicitWidth: 400 + 48
        implicitHeight: column.implicitHeight + 48
        radius: 6
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.addTitle

        Column {
            id: column
            x: 24
            y: 24
            width: 400
            spacing: 12
            ZmLabel {
                width: parent.width
                text: root.view.addTitle
                textStyle: Zm.theme.titleLarge
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                width: parent.width
                height: 120
                radius: 4
                color: Zm.theme.nestedSurface
                border.color: entry.activeFocus ? Zm.theme.primaryColor : Zm.theme.borderColor
                TextArea {
                    id: entry
                    objectName: "shredAddFilesDialog.entry"
                    anchors.fill: parent
                    anchors.margins: 6
                    placeholderText: root.view.addHint
                    placeholderTextColor: Zm.theme.textHint
                    color: Zm.theme.textPrimary
                    wrapMode: TextEdit.NoWrap
                    background: null
                    Accessible.name: root.view.addTitle
                }
            }
            ZmLabel {
                width: parent.width
                text: root.view.dragHint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "shredAddFilesDialog.cancel"
                    kind: "text"
                    text: root.view.cancelLabel
                    onClicked: root.finish(undefined)
                }
                TarvoButton {
                    objectName: "shredAddFilesDialog.add"
                    text: root.view.addConfirm
                    onClicked: root.finish(entry.text)
                }
            }
        }
    }
}
