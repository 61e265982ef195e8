import QtQuick
import ZmKit

// The shadows under a rounded box: one drop shadow per entry of `shadows` (AppShadows),
// cast by an outline of `target` in the box's own `fill`, so the outline never shows
// beside the box. Place it just before the box, as a sibling.
// The drop shadows are made only while the box shows, from a document of their own named by
// its address: the graphical effects they come from load their shader compiler with them,
// megabytes that a window whose dialogs and toasts stay closed never needs.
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
    Loader {
        id: drops
        anchors.fill: parent
        active: root.visible && root.shadows.length > 0
        source: "ZmDropShadows.qml"
    }
    Binding {
        target: drops.item
        property: "outline"
        value: outline
    }
    Binding {
        target: drops.item
        property: "shadows"
        value: root.shadows
    }
}
