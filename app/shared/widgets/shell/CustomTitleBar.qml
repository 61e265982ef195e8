import QtQuick
import ZmKit
import App

// The window's own title bar: the name in the middle, the uptime on the right; dragging it
// moves the window and a double-click maximises or restores it.
Rectangle {
    id: root
    objectName: "custom-title-bar"
    height: 36
    color: Zm.theme.chromeColor
    Accessible.role: Accessible.TitleBar
    Accessible.name: Shell.titleBarSemantics
    // What the name announces, for those who cannot double-click.
    Accessible.onPressAction: WindowActions.toggleMaximized(root)

    WindowMoveArea {
        anchors.fill: parent
        onMoveRequested: WindowActions.startDragging(root)
        onDoubleTapped: WindowActions.toggleMaximized(root)
    }
    Item { id: leftBox; width: 200; height: parent.height }
    ZmLabel {
        objectName: "title-bar-name"
        anchors.left: leftBox.right
        anchors.right: rightBox.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        textStyle: Zm.theme.bodySmall.withSize(12).withColor(Zm.theme.textSecondary)
        text: Shell.appName
    }
    Item {
        id: rightBox
        anchors.right: parent.right
        width: 200
        height: parent.height
        UptimeLabel {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
