import QtQuick
import ZmKit
import App

// The modal frame every tool opens in: 80 % of the window's width and 85 % of its height,
// the tool's icon, title and description, a close button, and the tool's view below.
TarvoDialog {
    id: root
    objectName: "tools.dialog"
    readonly property toolDialogView view: Tools.dialog

    // Builds the tool's state afresh and shows it.
    function show(key) {
        if (Tools.open(key)) open()
    }
    onFinished: Tools.close()

    Rectangle {
        implicitWidth: root.parent ? root.parent.width * 0.8 : 800
        implicitHeight: root.parent ? root.parent.height * 0.85 : 600
        radius: 6
        color: Zm.theme.surfaceColor
        Accessible.role: Accessible.Dialog
        Accessible.name: root.view.tool.title

        ZmIcon {
            id: icon
            x: 20
            y: 22
            glyph: root.view.tool.icon
            size: 22
            color: Zm.theme.textSecondary
        }
        Column {
            id: heading
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: close.left
            anchors.rightMargin: 12
            y: 16
            spacing: 2
            ZmLabel {
                objectName: "tools.dialog.title"
                width: parent.width
                text: root.view.tool.title
                textStyle: Zm.theme.titleLarge
                font.pixelSize: 18
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.tool.description
                textStyle: Zm.theme.bodySmall
                font.pixelSize: 13
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
            }
        }
        TarvoIconButton {
            id: close
            objectName: "tools.dialog.close"
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 18
            icon: ZmGlyph.X
            tooltip: root.view.closeLabel
            onClicked: root.finish(undefined)
        }
        Loader {
            id: body
            objectName: "tools.dialog.body"
            anchors.top: heading.bottom
            anchors.topMargin: 14
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            active: root.visible && root.view.body !== ""
            source: active ? Qt.resolvedUrl(root.view.body) : ""
        }
    }
}
