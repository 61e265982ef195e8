import QtQuick
import ZmKit
import App

// One rate of the throughput card: the label in capitals over the number, large, and its
// unit per second, small.
Column {
    id: root
    property networkRateFigure figure
    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: figure.label + " " + figure.number + " " + figure.unit

    ZmLabel {
        text: root.figure.label
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
    Row {
        spacing: 4
        ZmLabel {
            id: number
            text: root.figure.number
            textStyle: Zm.theme.titleLarge
            font.pixelSize: 24
            Accessible.ignored: true
        }
        ZmLabel {
            anchors.baseline: number.baseline
            text: root.figure.unit
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            Accessible.ignored: true
        }
    }
}
