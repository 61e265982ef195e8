import QtQuick
import ZmKit
import App

// A 2 px ring in the accent drawn just outside its target while `visible`.
Rectangle {
    objectName: "tarvo-focus-ring"
    property Item target: parent
    property real cornerRadius: 4
    x: target ? target.x - 2 : 0
    y: target ? target.y - 2 : 0
    width: target ? target.width + 4 : 0
    height: target ? target.height + 4 : 0
    radius: cornerRadius + 2
    color: "transparent"
    border.width: 2
    border.color: Zm.theme.primaryColor
    z: 10
}
