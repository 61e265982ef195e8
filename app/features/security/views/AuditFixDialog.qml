import QtQuick
import ZmKit
import App

// How to fix a check: the instruction, and the command to copy where it has one. Nothing
// is run from here.
TarvoDialog {
    id: root
    objectName: "auditFixDialog"
    readonly property auditFixDialogView view: Security.fix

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
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                objectName: "auditFixDialog.text"
                width: parent.width
                text: root.view.text
                textStyle: Zm.theme.bodyMedium
                wrapMode: Text.Wrap
            }
            AuditCommandBlock {
                width: parent.width
                visible: root.view.hasCommand
                view: root.view
                shown: root.visible
            }
            ZmLabel {
                width: parent.width
                visible: root.view.hasCommand
                text: root.view.note
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            TarvoButton {
                objectName: "auditFixDialog.close"
                anchors.right: parent.right
                kind: "text"
                text: root.view.closeLabel
                onClicked: root.finish(undefined)
            }
        }
    }
}
