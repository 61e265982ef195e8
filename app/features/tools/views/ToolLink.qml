import QtQuick
import ZmKit
import App

// An outlined button with a tool's icon and title; its tooltip is the tool's description.
TarvoButton {
    id: root
    objectName: "tools/link/" + tool.key
    property toolCardView tool
    signal opened(string key)

    kind: "secondary"
    icon: tool.icon
    text: tool.title
    Accessible.description: tool.description
    onClicked: root.opened(tool.key)

    ZmToolTip {
        visible: root.hovered && root.tool.description !== ""
        delay: 500
        text: root.tool.description
    }
}
