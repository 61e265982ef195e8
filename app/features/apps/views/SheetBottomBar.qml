import QtQuick
import ZmKit
import App

// The sheet's bottom bar: Move to Trash and the summary, then Cancel and Uninstall, on one
// row from 640 pixels on and on two rows below.
Item {
    id: root
    objectName: "apps.sheet.bar"
    property uninstallSheetView view
    readonly property bool wide: Apps.wideBar(width)
    height: wide ? 40 : 84

    Row {
        id: choice
        spacing: 12
        height: 40
        TarvoCheckbox {
            objectName: "apps.sheet.trash"
            anchors.verticalCenter: parent.verticalCenter
            checked: root.view.toTrash
            label: root.view.trashLabel
            onToggled: (value) => Apps.setToTrash(value)
        }
        ZmLabel {
            objectName: "apps.sheet.summary"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.summary
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
    }
    Row {
        objectName: "apps.sheet.buttons"
        anchors.right: parent.right
        y: root.wide ? 0 : 44
        height: 40
        spacing: 8
        TarvoButton {
            objectName: "apps.sheet.cancel"
            anchors.verticalCenter: parent.verticalCenter
            kind: "secondary"
            text: root.view.cancelLabel
            onClicked: Apps.closeSheet()
        }
        TarvoButton {
            objectName: "apps.sheet.uninstall"
            anchors.verticalCenter: parent.verticalCenter
            destructive: true
            icon: ZmGlyph.Trash2
            enabled: root.view.canConfirm
            text: root.view.uninstallLabel
            onClicked: Apps.confirmUninstall()
        }
    }
}
