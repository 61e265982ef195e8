import QtQuick
import ZmKit
import App

// Four bars of rising height; the first `lit` in the primary colour.
Row {
    id: root
    objectName: "network.signalBars"
    property int lit: 0
    spacing: 2
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            width: 4
            height: 5 + index * 4
            anchors.bottom: parent.bottom
            radius: 1
            color: index < root.lit ? Zm.theme.primaryColor : Zm.theme.surfaces.line
        }
    }
}
