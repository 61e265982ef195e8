import QtQuick
import ZmKit
import App

// A section's heading row: its glyph, the title in bold and, at the right end, a figure.
Item {
    id: root
    objectName: "monitor.sectionHeading"
    property int glyph: 0
    property string title: ""
    property string figure: ""
    property bool monoFigure: false
    implicitHeight: 24

    ZmIcon {
        id: icon
        glyph: root.glyph
        size: 18
        color: Zm.theme.primaryColor
        anchors.verticalCenter: parent.verticalCenter
    }
    ZmLabel {
        id: titleText
        x: icon.width + 8
        width: Math.min(implicitWidth, parent.width - x - figureText.width - 8)
        text: root.title
        textStyle: Zm.theme.titleSmall
        font.weight: Font.Bold
        elide: Text.ElideRight
        anchors.verticalCenter: parent.verticalCenter
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ZmLabel {
        id: figureText
        anchors.right: parent.right
        width: Math.min(implicitWidth, parent.width - icon.width - 8 - 60)
        text: root.figure
        textStyle: Zm.theme.titleSmall
        font.weight: root.monoFigure ? Font.Normal : Font.Bold
        font.family: root.monoFigure ? ZmFonts.mono : Zm.theme.titleSmall.family
        color: root.monoFigure ? Zm.theme.textSecondary : Zm.theme.textPrimary
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        anchors.verticalCenter: parent.verticalCenter
    }
}
