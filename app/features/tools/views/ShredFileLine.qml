import QtQuick
import ZmKit
import App

// A listed file: icon, name over path, size and a remove button, with a rule below.
Item {
    id: root
    property shredFileRow row
    property string removeTip: ""
    signal removed()

    implicitHeight: 46
    ZmIcon {
        id: icon
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.File
        size: 16
        color: Zm.theme.textSecondary
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: size.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            width: parent.width
            text: root.row.name
            textStyle: Zm.theme.bodyMedium
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.row.path
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            elide: Text.ElideMiddle
        }
    }
    ZmLabel {
        id: size
        anchors.right: remove.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.size
        textStyle: Zm.theme.bodySmall
        color: Zm.theme.textSecondary
    }
    TarvoIconButton {
        id: remove
        objectName: "tools.shredder.remove." + root.row.name
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.X
        tooltip: root.removeTip
        onClicked: root.removed()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
}
