import QtQuick
import ZmKit
import App

// One chosen file: its name and path, its size and a button that takes it off the list.
AppCard {
    id: root
    objectName: "shredder.row"
    required property shredderRow row
    property string removeLabel: ""
    height: 52
    padding: 10
    Accessible.role: Accessible.ListItem
    Accessible.name: root.row.name + ", " + root.row.size

    ZmIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.File
        size: 18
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
        textStyle: Zm.theme.bodyMedium
    }
    TarvoIconButton {
        id: remove
        objectName: "shredder.remove"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.X
        tooltip: root.removeLabel
        onClicked: Files.removeShredderFile(root.row.path)
    }
}
