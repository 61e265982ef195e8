import QtQuick
import ZmKit
import App

// The window's own title bar: the name in the middle, the uptime and the window buttons on
// the right; dragging it moves the window and a double-click maximises or restores it.
// Where the window manager draws its title bar, this one would only repeat it: it is left
// out and takes no room.
Rectangle {
    id: root
    objectName: "custom-title-bar"
    visible: WindowFrame.ownFrame
    height: WindowFrame.ownFrame ? 36 : 0
    color: Zm.theme.chromeColor
    // A panel named as the window's title bar: AT-SPI has no title bar role, and Qt would
    // announce its own as plain text.
    Accessible.role: Accessible.Pane
    Accessible.name: Shell.titleBarSemantics
    // What the name announces, for those who cannot double-click.
    Accessible.onPressAction: WindowFrame.toggleMaximized(root)
    // Dialogs leave it uncovered, for moving the window and for its buttons.
    Component.onCompleted: WindowFrame.trackTitleBar(root)

    WindowMoveArea {
        anchors.fill: parent
        onMoveRequested: WindowFrame.startMove(root)
        onDoubleTapped: WindowFrame.toggleMaximized(root)
    }
    // The boxes on both sides are as wide, so the name stays in the middle.
    readonly property real sideWidth: 200 + buttons.width
    ZmLabel {
        objectName: "title-bar-name"
        anchors.left: parent.left
        anchors.leftMargin: root.sideWidth
        anchors.right: parent.right
        anchors.rightMargin: root.sideWidth
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        textStyle: Zm.theme.bodySmall.withSize(12).withColor(Zm.theme.textSecondary)
        text: Shell.appName
    }
    UptimeLabel {
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
    WindowButtons {
        id: buttons
        anchors.right: parent.right
        height: parent.height
    }
}
