import QtQuick
import ZmKit

// The keyboard focus ring: 2 px in the accent, drawn just outside its target while
// `visible` (bind it to the control's `activeFocus`).
Rectangle {
    objectName: "zm-focus-ring"
    property Item target: parent
    property real cornerRadius: DesktopTokens.borderRadiusSm
    x: target && target !== parent ? target.x - 2 : -2
    y: target && target !== parent ? target.y - 2 : -2
    width: target ? target.width + 4 : 0
    height: target ? target.height + 4 : 0
    radius: cornerRadius + 2
    color: "transparent"
    border.width: 2
    border.color: Zm.theme.primaryColor
    z: 10
}
