import QtQuick
import ZmKit
import App

// The move-to-Trash choice of the action bar; a tap anywhere on the row flips it.
Item {
    id: root
    objectName: "cleaner.junk.trashCheckbox"
    property bool checked: true
    property string label: ""
    signal flipped()

    implicitWidth: row.implicitWidth
    implicitHeight: 24

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        TarvoCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            semanticLabel: root.label
            checked: root.checked
            onToggled: root.flipped()
        }
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.Trash2
            size: 14
            color: Zm.theme.surfaces.inkMuted
        }
        ZmLabel {
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.surfaces.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: 22
        cursorShape: Qt.PointingHandCursor
        onClicked: root.flipped()
    }
}
