import QtQuick
import ZmKit

// An icon, optional title, message and actions in one of four tones. Boxed when the theme's
// tokens carry an alert style, plain otherwise.
Item {
    id: root
    objectName: "app-alert"
    property string title: ""
    property string message: ""
    // "info", "success", "warning" or "error".
    property string tone: "info"
    property int icon: 0
    property list<Item> actions
    readonly property bool boxed: Zm.theme.hasAlertStyle
    readonly property var alertStyle: Zm.theme.alertStyle
    readonly property color toneColor: tone === "success" ? Zm.theme.statusSuccess
        : tone === "warning" ? Zm.theme.statusWarning
        : tone === "error" ? Zm.theme.statusError : Zm.theme.statusInfo
    readonly property int toneIcon: tone === "success" ? ZmGlyph.CheckCircle2 : tone === "warning" ? ZmGlyph.AlertTriangle
        : tone === "error" ? ZmGlyph.AlertOctagon : ZmGlyph.Info
    readonly property real padH: boxed ? alertStyle.paddingH : 0
    readonly property real padV: boxed ? alertStyle.paddingV : 0

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 2 * padV

    Rectangle {
        anchors.fill: parent
        visible: root.boxed
        color: root.alertStyle.fill
        radius: root.alertStyle.radius
    }
    Row {
        id: row
        x: root.padH
        y: root.padV
        width: root.width - 2 * root.padH
        spacing: root.boxed ? root.alertStyle.iconGap : 8
        ZmIcon {
            id: toneGlyph
            glyph: root.icon > 0 ? root.icon : root.toneIcon
            size: root.boxed ? root.alertStyle.iconSize : 14
            color: root.toneColor
            topPadding: root.boxed ? 0 : (root.title !== "" ? 1 : 1.5)
        }
        Column {
            width: row.width - toneGlyph.width - row.spacing
            ZmLabel {
                width: parent.width
                visible: root.title !== ""
                text: root.title
                textStyle: root.boxed ? root.alertStyle.titleStyle : Zm.theme.labelMedium
                font.pixelSize: root.boxed ? root.alertStyle.titleStyle.size : 12
                font.weight: root.boxed ? root.alertStyle.titleStyle.weight : Font.DemiBold
                color: Zm.theme.textPrimary
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 2; visible: root.title !== "" }
            ZmLabel {
                width: parent.width
                text: root.message
                textStyle: root.boxed ? root.alertStyle.messageStyle : Zm.theme.labelSmall
                font.pixelSize: root.boxed ? root.alertStyle.messageStyle.size : 11
                font.weight: Font.Normal
                font.letterSpacing: 0
                lineHeight: root.boxed ? Math.round(root.alertStyle.messageStyle.size * root.alertStyle.messageStyle.lineHeight) : Math.round(11 * 1.4)
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: root.boxed ? 8 : 6; visible: root.actions.length > 0 }
            Flow {
                width: parent.width
                spacing: 4
                visible: root.actions.length > 0
                children: root.actions
            }
        }
    }
}
