import QtQuick
import ZmKit
import App

// A column header that sorts its table when clicked: its label and, on the sorted column,
// the direction glyph. A label longer than its column wraps.
Item {
    id: root
    objectName: "network.sortHeader"
    property networkColumnHeader header
    property int alignment: Text.AlignLeft
    signal sort(int column)
    implicitHeight: Math.max(28, label.height + 8)
    activeFocusOnTab: true
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: header.spoken
    Accessible.onPressAction: root.sort(root.header.column)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.sort(root.header.column)
            event.accepted = true
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: root.alignment === Text.AlignHCenter ? parent.horizontalCenter : undefined
        spacing: 4
        ZmLabel {
            id: label
            width: Math.min(implicitWidth, root.width - 8 - (arrow.visible ? arrow.width + 4 : 0))
            text: root.header.label
            wrapMode: Text.Wrap
            textStyle: Zm.theme.labelSmall
            font.weight: Font.Bold
            color: Zm.theme.textSecondary
            Accessible.ignored: true
        }
        ZmIcon {
            id: arrow
            visible: root.header.arrow !== 0
            glyph: root.header.arrow
            size: 12
            color: Zm.theme.textSecondary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.sort(root.header.column)
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
