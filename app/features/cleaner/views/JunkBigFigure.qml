import QtQuick
import ZmKit
import App

// A big size figure: the number in the largest display style, then its unit.
Row {
    objectName: "cleaner.junk.bigFigure"
    property string number: ""
    property string unit: ""
    spacing: 8
    ZmLabel {
        id: figure
        text: parent.number
        textStyle: Zm.theme.displayLarge
        font.pixelSize: 56
        lineHeight: 56
        color: Zm.theme.surfaces.ink
    }
    ZmLabel {
        anchors.baseline: figure.baseline
        text: parent.unit
        textStyle: Zm.theme.titleLarge
        font.pixelSize: 20
        color: Zm.theme.surfaces.inkMuted
    }
}
