import QtQuick
import ZmKit

// The kit's draggable title strip: room for the system's window buttons, a centred title,
// drag to move, double click to maximise or restore.
Rectangle {
    id: root
    objectName: "custom-title-bar"
    property string title: ""
    // Follows the window, however it was maximised or restored.
    readonly property bool maximized: Window.visibility === Window.Maximized

    implicitHeight: 32
    height: 32
    color: Zm.theme.isDark ? "#24272D" : "#F0F1F4"

    Accessible.role: Accessible.TitleBar
    Accessible.name: root.title
    Accessible.onPressAction: root.toggleMaximized()

    function toggleMaximized() {
        const w = Window.window
        if (!w) return
        if (root.maximized) w.showNormal(); else w.showMaximized()
    }

    ZmLabel {
        anchors.left: parent.left
        anchors.leftMargin: 78
        anchors.right: parent.right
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
    WindowMoveArea {
        anchors.fill: parent
        onMoveRequested: if (Window.window) Window.window.startSystemMove()
        onDoubleTapped: root.toggleMaximized()
    }
}
