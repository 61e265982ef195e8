import QtQuick
import ZmKit

// The kit's title strip of a page over the whole window: the title centred, the window
// buttons at the end; a drag moves the window and a double click maximises or restores it.
// Where the window manager draws its own title bar this one would only repeat it: it is left
// out and takes no room.
Rectangle {
    id: root
    objectName: "custom-title-bar"
    property string title: ""

    visible: WindowFrame.ownFrame
    implicitHeight: WindowFrame.ownFrame ? 32 : 0
    height: implicitHeight
    color: Zm.theme.isDark ? "#24272D" : "#F0F1F4"

    // A panel named as the window's title bar: AT-SPI has no title bar role, and Qt would
    // announce its own as plain text.
    Accessible.role: Accessible.Pane
    Accessible.name: root.title
    Accessible.onPressAction: WindowFrame.toggleMaximized(root)
    // Dialogs leave it uncovered, for moving the window and for its buttons.
    Component.onCompleted: WindowFrame.trackTitleBar(root)

    WindowMoveArea {
        anchors.fill: parent
        onMoveRequested: WindowFrame.startMove(root)
        onDoubleTapped: WindowFrame.toggleMaximized(root)
    }
    ZmLabel {
        anchors.left: parent.left
        anchors.leftMargin: buttons.width
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        Accessible.ignored: true
        textStyle: Zm.theme.titleSmall
        font.pixelSize: 13
        font.weight: Font.Medium
        color: Zm.theme.isDark ? "#DFE1E5" : "#1E1F22"
        elide: Text.ElideRight
    }
    WindowButtons {
        id: buttons
        anchors.right: parent.right
        height: parent.height
    }
}
