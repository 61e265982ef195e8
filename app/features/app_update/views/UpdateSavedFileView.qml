import QtQuick
import ZmKit
import App

// A saved installer: where it is, how to install it, the command to copy for the Linux
// packages, and the ways on (show it, download another format). "Copied" stays once the
// command was copied, as long as the view stays.
Column {
    id: root
    objectName: "update-saved-file"
    property var view
    property bool copied: false
    spacing: 10

    AppAlert {
        objectName: "update-saved-path"
        width: parent.width
        tone: "success"
        title: root.view.title
        message: root.view.path
    }
    ZmLabel {
        objectName: "update-saved-instruction"
        width: parent.width
        text: root.view.instruction
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
    }
    Rectangle {
        width: parent.width
        visible: root.view.hasCommand
        height: command.implicitHeight + 16
        radius: 4
        color: Zm.theme.nestedSurface
        border.width: 1
        border.color: Zm.theme.borderColor
        TextEdit {
            id: command
            objectName: "update-saved-command"
            x: 10
            width: parent.width - copy.width - 30
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.command
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Zm.theme.textPrimary
            selectionColor: Zm.theme.primaryColor
            font.family: Zm.theme.mono(12, Zm.theme.textPrimary, 1.3).family
            font.pixelSize: 12
            Accessible.role: Accessible.EditableText
            Accessible.name: text
        }
        TarvoButton {
            id: copy
            objectName: "update-saved-copy"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            kind: "secondary"
            icon: root.copied ? ZmGlyph.Check : ZmGlyph.Copy
            text: root.copied ? root.view.copiedText : root.view.copyText
            onClicked: {
                AppUpdate.copyCommand()
                root.copied = true
            }
        }
    }
    Row {
        spacing: 8
        TarvoButton {
            objectName: "update-saved-show-in-folder"
            kind: "filled"
            text: root.view.showInFolderText
            onClicked: AppUpdate.act(objectName)
        }
        TarvoButton {
            objectName: "update-saved-download-another"
            kind: "secondary"
            text: root.view.downloadAnotherText
            onClicked: AppUpdate.act(objectName)
        }
    }
}
