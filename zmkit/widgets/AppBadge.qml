import QtQuick
import ZmKit

// A short upper-case label in a tone, optionally boxed.
Item {
    id: root
    objectName: "app-badge"
    property string label: ""
    // "neutral", "info", "success", "warning" or "error".
    property string tone: "neutral"
    property real fontSize: 10
    property bool boxed: true
    readonly property bool styled: Zm.theme.hasBadgeStyle
    readonly property var badgeStyle: Zm.theme.badgeStyle
    readonly property color toneColor: tone === "success" ? Zm.theme.statusSuccess
        : tone === "warning" ? Zm.theme.statusWarning
        : tone === "error" ? Zm.theme.statusError
        : tone === "info" ? Zm.theme.statusInfo : Zm.theme.textSecondary
    readonly property int toneIcon: tone === "success" ? ZmGlyph.CheckCircle2 : tone === "warning" ? ZmGlyph.AlertTriangle
        : tone === "error" ? ZmGlyph.AlertOctagon : tone === "info" ? ZmGlyph.Info : 0
    readonly property real labelSize: styled ? badgeStyle.labelStyle.size : fontSize
    readonly property real padH: boxed ? (styled ? badgeStyle.paddingH : 5) : 0
    readonly property real padV: boxed ? (styled ? badgeStyle.paddingV : 1) : 0

    implicitWidth: row.implicitWidth + 2 * padH
    implicitHeight: row.implicitHeight + 2 * padV

    Rectangle {
        anchors.fill: parent
        visible: root.boxed
        radius: root.styled ? root.badgeStyle.radius : 2
        color: root.tone === "neutral"
            ? (root.styled ? root.badgeStyle.fill : Zm.theme.hoverOverlay)
            : Qt.alpha(root.toneColor, Zm.theme.isDark ? 0.16 : 0.12)
    }
    Row {
        id: row
        x: root.padH
        y: root.padV
        spacing: 3
        ZmIcon {
            visible: root.toneIcon > 0
            glyph: root.toneIcon
            size: root.labelSize + 1
            color: root.toneColor
            anchors.verticalCenter: parent.verticalCenter
        }
        ZmLabel {
            text: root.label.toUpperCase()
            textStyle: root.styled ? root.badgeStyle.labelStyle : Zm.theme.labelSmall
            font.pixelSize: root.labelSize
            font.weight: root.styled ? root.badgeStyle.labelStyle.weight : Font.DemiBold
            font.letterSpacing: root.styled ? root.badgeStyle.labelStyle.letterSpacing : 0.4
            color: root.toneColor
        }
    }
}
