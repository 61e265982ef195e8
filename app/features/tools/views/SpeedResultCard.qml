import QtQuick
import ZmKit
import App

// One measurement: icon, a large figure with its unit, and the label.
AppCard {
    id: root
    objectName: "tools.speed.card." + card.kind
    property speedCardView card
    property color uploadColour
    readonly property color colour: card.kind === "download" ? Zm.theme.primaryColor
        : card.kind === "upload" ? uploadColour
        : card.tone === "critical" ? Zm.theme.statusError
        : card.tone === "warning" ? Zm.theme.statusWarning : Zm.theme.textSecondary
    emphasis: "quiet"
    padding: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: card.label + ": " + card.value + " " + card.unit

    Column {
        width: parent.width
        spacing: 4
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: root.card.kind === "download" ? ZmGlyph.ArrowDown
                 : root.card.kind === "upload" ? ZmGlyph.ArrowUp
                 : root.card.tone === "critical" ? ZmGlyph.OctagonX
                 : root.card.tone === "warning" ? ZmGlyph.AlertTriangle : ZmGlyph.Timer
            size: 20
            color: root.colour
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            ZmLabel {
                text: root.card.value
                textStyle: Zm.theme.headlineSmall
                font.family: ZmFonts.mono
                font.weight: Font.Bold
            }
            ZmLabel {
                anchors.baseline: parent.children[0].baseline
                text: root.card.unit
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.card.label
            textStyle: Zm.theme.labelMedium
            color: Zm.theme.textSecondary
        }
    }
}
