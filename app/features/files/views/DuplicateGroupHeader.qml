import QtQuick
import ZmKit
import App

// The head of a group's card: its icon, the name of its first file, the size of each copy
// and the number of copies, above a divider.
Item {
    id: root
    objectName: "duplicates.group"
    property string title
    property string size
    property string copies

    Row {
        y: 12
        width: parent.width
        spacing: 10
        ZmIcon { anchors.verticalCenter: parent.verticalCenter; glyph: ZmGlyph.Layers2; size: 16; color: Zm.theme.textSecondary }
        ZmLabel {
            objectName: "duplicates.groupTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 260)
            text: root.title
            textStyle: Zm.theme.titleSmall
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.size
            textStyle: Zm.theme.bodyMedium
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.copies
            font.pixelSize: 10
            color: Zm.theme.textSecondary
        }
    }
    Rectangle { anchors.bottom: parent.bottom; anchors.bottomMargin: 4; width: parent.width; height: 1; color: Zm.theme.borderColor }
}
