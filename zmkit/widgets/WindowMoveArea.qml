import QtQuick
import ZmKit

// A title strip's pointer area: a press that travels past the drag distance asks for the
// window manager's move (`moveRequested`), and a double click (`doubleTapped`) stays with the
// strip. Starting the move on the press itself would hand the pointer to the window manager,
// which then keeps the second click of a double click.
DesktopClickDetector {
    id: root
    objectName: "window-move-area"
    property point pressedAt
    property bool moving: false
    signal moveRequested()

    detectDouble: true
    onPressed: (mouse) => {
        pressedAt = Qt.point(mouse.x, mouse.y)
        moving = false
    }
    onPositionChanged: (mouse) => {
        if (!pressed || moving) return
        const travelled = Math.max(Math.abs(mouse.x - pressedAt.x), Math.abs(mouse.y - pressedAt.y))
        if (travelled < Qt.styleHints.startDragDistance) return
        moving = true
        root.moveRequested()
    }
}
