import QtQuick
import QtQuick.Controls
import ZmKit
import App

// Shown instead of the application when the core library could not be started: the
// reason and what to do, with no control. `coreBridgeError` is set by the start.
Rectangle {
    id: root
    objectName: "core-bridge-error-screen"
    anchors.fill: parent
    color: Zm.theme.pageBackground

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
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
            color: Zm.theme.textSecondary
            font.family: ZmFonts.mono
            font.pixelSize: 12
        }
    }
}
