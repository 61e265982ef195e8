import QtQuick
import ZmKit
import App

// The card of an uninstall under way, or of its outcome with any errors, and Done.
Rectangle {
    id: root
    objectName: "apps.sheet.outcome"
    property uninstallSheetView view
    readonly property bool working: view.mode === "uninstalling"
    radius: 10
    color: Zm.theme.nestedSurface
    height: column.height + 40

    Column {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: root.working ? ZmGlyph.Trash2 : root.view.warning ? ZmGlyph.AlertTriangle : ZmGlyph.CheckCircle2
            size: 32
            color: root.working ? Zm.theme.textSecondary : root.view.warning ? Zm.theme.statusWarning : Zm.theme.statusGood
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.working ? root.view.uninstallingTitle : root.view.completeTitle
            textStyle: Zm.theme.titleMedium
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }
        TarvoProgressBar {
            visible: root.working
            width: parent.width
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.working ? root.view.removingText : root.view.completeLine
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.WordWrap
        }
        ZmLabel {
            width: parent.width
            visible: !root.working && root.view.explanation !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.view.explanation
            textStyle: Zm.theme.bodySmall
            wrapMode: Text.WordWrap
        }
        ZmLabel {
            objectName: "apps.sheet.freed"
            width: parent.width
            visible: !root.working && root.view.freedText !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.view.freedText
            textStyle: Zm.theme.titleSmall
            font.weight: Font.Bold
        }
        AppAlert {
            objectName: "apps.sheet.errors"
            width: parent.width
            visible: !root.working && root.view.errorText !== ""
            tone: "warning"
            title: root.view.errorTitle
            message: root.view.errorText
        }
        TarvoButton {
            objectName: "apps.sheet.done"
            visible: !root.working
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.view.doneLabel
            onClicked: Apps.closeSheet()
        }
    }
}
