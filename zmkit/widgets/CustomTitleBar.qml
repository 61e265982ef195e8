import QtQuick
import ZmKit

// The kit's draggable title strip: room for the system's window buttons, a centred title,
// drag to move, double click to maximise or restore.
Rectangle {
    id: root
    objectName: "custom-title-bar"
    property string title: ""
    property bool maximized: false

    implicitHeight: 32
    height: 32
    color: Zm.theme.isDark ? "#24272D" : "#F0F1F4"

    Component.onCompleted: maximized = Window.window ? Window.window.visibility === Window.Maximized : false

    ZmLabel {
        anchors.left: parent.left
        anchors.leftMargin: 78
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        textStyle: Zm.theme.titleSmall
        font.pixelSize: 13
        font.weight: Font.Medium
        color: Zm.theme.isDark ? "#DFE1E5" : "#1E1F22"
        elide: Text.ElideRight
    }
    DesktopClickDetector {
        anchors.fill: parent
        detectDouble: true
        onPressed: if (Window.window) Window.window.startSystemMove()
        onDoubleTapped: {
            const w = Window.window
            if (!w) return
            if (root.maximized) w.showNormal(); else w.showMaximized()
            root.maximized = !root.maximized
        }
    }
}
