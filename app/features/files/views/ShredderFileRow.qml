import QtQuick
import ZmKit
import App

// One chosen file: its name and path, its size and a button that takes it off the list.
AppCard {
    id: root
    objectName: "shredder.row"
    required property string path
    required property string name
    required property string shownPath
    required property string size
    property string removeLabel: ""
    height: 52
    padding: 10
    Accessible.role: Accessible.ListItem
    Accessible.name: root.name + ", " + root.size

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
        anchors.right: sizeLabel.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        ZmLabel {
            width: parent.width
            text: root.name
            textStyle: Zm.theme.bodyMedium
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            text: root.shownPath
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            elide: Text.ElideMiddle
        }
    }
    ZmLabel {
        id: sizeLabel
        anchors.right: remove.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.size
        textStyle: Zm.theme.bodyMedium
    }
    TarvoIconButton {
        id: remove
        objectName: "shredder.remove"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: ZmGlyph.X
        tooltip: root.removeLabel
        onClicked: Files.removeShredderFile(root.path)
    }
}
