import QtQuick
import ZmKit
import App

// Asks before a maintenance action: what it does, its risk and, for the actions that run
// as the administrator, that they need those rights. Closes with true only through the
// run button.
TarvoDialog {
    id: root
    objectName: "cleaner.maintenance.confirm"
    readonly property maintenanceConfirmView view: Cleaner.maintenance.confirmation
    readonly property var s: Zm.theme.surfaces

    Rectangle {
        implicitWidth: 468
        implicitHeight: column.implicitHeight + 48
        radius: DesktopTokens.borderRadiusMd
        color: Zm.theme.dialogBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.title

        Column {
            id: column
            x: 24
            y: 24
            width: 420
            spacing: 16
            Row {
                width: parent.width
                spacing: 10
                ZmIcon {
                    glyph: root.view.icon
                    size: 22
                    color: root.view.moderate ? Zm.theme.statusWarning : Zm.theme.textSecondary
                }
                ZmLabel {
                    width: parent.width - 32
                    text: root.view.title
                    textStyle: Zm.theme.titleLarge
                    font.pixelSize: 18
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }
            }
            ZmLabel {
                objectName: "cleaner.maintenance.confirm.detail"
                width: parent.width
                text: root.view.detail
                textStyle: Zm.theme.bodySmall
                wrapMode: Text.Wrap
            }
            Row {
                spacing: 0
                ZmLabel {
                    width: 80
                    text: root.view.riskCaption
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                }
                AppBadge {
                    label: root.view.riskLabel
                    tone: root.view.moderate ? "warning" : "neutral"
                }
            }
            Row {
                visible: root.view.showRequires
                spacing: 0
                ZmLabel {
                    width: 80
                    text: root.view.requiresCaption
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                }
                ZmLabel {
                    objectName: "cleaner.maintenance.confirm.requires"
                    text: root.view.requiresValue
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                TarvoButton {
                    objectName: "cleaner.maintenance.confirm.cancel"
                    kind: "secondary"
                    text: root.view.cancelLabel
                    onClicked: root.finish(false)
                }
                TarvoButton {
                    objectName: "cleaner.maintenance.confirm.ok"
                    kind: "filled"
                    text: root.view.okLabel
                    onClicked: root.finish(true)
                }
            }
        }
    }
}
