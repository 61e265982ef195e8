import QtQuick
import QtQuick.Controls
import ZmKit
import ZmKit as Kit
import App

// Shown instead of the application when the core library could not be started: the
// reason and what to do, with no control. `coreBridgeError` is set by the start. Centred
// in the window; a long error that makes it taller than the window scrolls from its top.
Rectangle {
    id: root
    objectName: "core-bridge-error-screen"
    anchors.fill: parent
    color: Zm.theme.pageBackground

    ZmFocusInView {}
    // The kit's title strip: the shell's would read the core this screen says is missing.
    Kit.CustomTitleBar {
        id: titleBar
        width: parent.width
        title: root.Window.window ? root.Window.window.title : ""
    }
    Flickable {
        id: scroller
        objectName: "core-bridge-error-scroll"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, column.height + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ZmScrollBar {}

        Column {
            id: column
            x: (scroller.width - width) / 2
            y: Math.max(32, (scroller.height - height) / 2)
            width: Math.min(scroller.width - 64, 560)
            spacing: 16

            ZmIcon {
                objectName: "core-bridge-error-icon"
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: ZmGlyph.AlertOctagon
                size: 64
                color: Zm.theme.statusCritical
            }
            Text {
                objectName: "core-bridge-error-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.tr.common_coreLoadFailedTitle
                Accessible.role: Accessible.Heading
                Accessible.name: text
                color: Zm.theme.textPrimary
                font.pixelSize: 24
                font.weight: 600
            }
            Text {
                objectName: "core-bridge-error-body"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.tr.common_coreLoadFailedBody
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: Zm.theme.textSecondary
                font.pixelSize: 14
            }
            TextEdit {
                objectName: "core-bridge-error-text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                readOnly: true
                selectByMouse: true
                text: coreBridgeError
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.readOnly: true
                Accessible.selectableText: true
                color: Zm.theme.textSecondary
                font.family: ZmFonts.mono
                font.pixelSize: 12
            }
        }
    }
}
