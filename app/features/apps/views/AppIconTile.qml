import QtQuick
import ZmKit
import App

// An application's icon on a rounded tile, or its initials while there is none.
Rectangle {
    id: root
    property string source: ""
    property string initials: ""
    property real side: 36
    width: side
    height: side
    radius: side > 30 ? 8 : 6
    color: Zm.theme.surfaceColor
    clip: true

    Image {
        id: image
        anchors.fill: parent
        visible: status === Image.Ready
        source: root.source
        sourceSize.width: 128
        sourceSize.height: 128
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    ZmLabel {
        anchors.centerIn: parent
        visible: image.status !== Image.Ready
        text: root.initials
        textStyle: Zm.theme.labelSmall
        font.weight: Font.Bold
        color: Zm.theme.textSecondary
    }
}
