import QtQuick
import Qt5Compat.GraphicalEffects
import ZmKit

// The shadows under a rounded box: one drop shadow per entry of `shadows` (AppShadows),
// cast by an outline of `target` in the box's own `fill`, so the outline never shows
// beside the box. Place it just before the box, as a sibling.
Item {
    id: root
    objectName: "zm-shadow"
    property Item target
    property var shadows: []
    property real radius: 0
    property color fill: "transparent"

    x: target ? target.x : 0
    y: target ? target.y : 0
    width: target ? target.width : 0
    height: target ? target.height : 0
    visible: target ? target.visible : false

    Rectangle {
        id: outline
        anchors.fill: parent
        radius: root.radius
        color: root.fill
        visible: false
    }
    Repeater {
        model: root.shadows
        delegate: DropShadow {
            required property zmShadowSpec modelData
            anchors.fill: parent
            source: outline
            transparentBorder: true
            cached: true
            horizontalOffset: modelData.offsetX
            verticalOffset: modelData.offsetY
            radius: modelData.blur
            samples: 2 * modelData.blur + 1
            color: modelData.colour
        }
    }
}
