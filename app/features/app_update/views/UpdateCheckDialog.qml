import QtQuick
import ZmKit
import App

// The manual check: what the check found (or is doing), with the buttons that follow from
// it. Rebuilt on every update state, so a running download shows its progress.
TarvoDialog {
    id: root
    objectName: "update-check-dialog"
    readonly property var view: AppUpdate.check

    ZmDialog {
        objectName: root.objectName
        implicitWidth: width
        implicitHeight: height
        initialWidth: 560
        initialHeight: 260
        icon: root.view.icon
        iconColor: root.view.alarming ? Zm.theme.statusCritical : Zm.theme.textSecondary
        title: root.view.dialogTitle
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.dialogTitle
        onCloseRequested: root.finish(undefined)
        actions: [
            UpdateActionRow {
                model: AppUpdate.checkActions
                onTriggered: (key) => { if (AppUpdate.act(key)) root.finish(key) }
            }
        ]

        Column {
            objectName: "update-check-body"
            x: 24
            y: 20
            width: parent.width - 48
            spacing: 8
            UpdatesManagedNotice {
                width: parent.width
                visible: root.view.managed
                title: root.view.heading
                message: root.view.message
            }
            Row {
                width: parent.width
                visible: !root.view.managed
                spacing: 10
                TarvoSpinner {
                    visible: root.view.spinner
                    anchors.verticalCenter: parent.verticalCenter
                    accessibleName: root.view.heading
                }
                ZmLabel {
                    objectName: "update-check-heading"
                    width: parent.width - (root.view.spinner ? 26 : 0)
                    text: root.view.heading
                    textStyle: Zm.theme.titleMedium
                    color: Zm.theme.textPrimary
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            ZmLabel {
                objectName: "update-check-message"
                width: parent.width
                visible: !root.view.managed && text !== ""
                text: root.view.message
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            ZmLabel {
                objectName: "update-check-hint"
                width: parent.width
                visible: text !== ""
                text: root.view.hint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textHint
                wrapMode: Text.Wrap
            }
            UpdateProgressLine {
                width: parent.width
                visible: root.view.showsProgress
                progress: root.view.progress
                percentText: root.view.percentText
            }
        }
    }
}
