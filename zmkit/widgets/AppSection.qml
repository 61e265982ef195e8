import QtQuick
import ZmKit

// An upper-case section title over its content.
Column {
    id: root
    objectName: "app-section"
    property string title: ""
    default property alias content: holder.data
    spacing: 8

    ZmLabel {
        width: root.width
        text: root.title.toUpperCase()
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
        font.family: Qt.application.font.family
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.5
        color: Zm.theme.textSecondary
    }
    Item {
        id: holder
        width: root.width
        height: childrenRect.height
    }
}
