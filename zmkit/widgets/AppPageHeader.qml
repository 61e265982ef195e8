import QtQuick
import ZmKit

// The heading of a page: accent bar, title, optional subtitle and trailing actions.
Item {
    id: root
    objectName: "app-page-header"
    property string title: ""
    property string subtitle: ""
    property color accent: Zm.theme.primaryColor
    property list<Item> actions
    // The room the title needs beside the actions (its bar included), for a page whose
    // actions can narrow themselves.
    readonly property real titleNeed: texts.x + titleLabel.implicitWidth + 12

    implicitWidth: 480
    implicitHeight: Math.max(texts.implicitHeight, actionRow.implicitHeight) + 12

    Rectangle {
        id: bar
        width: 3
        height: 18
        radius: 1.5
        color: root.accent
        y: (root.height - 12 - height) / 2
    }
    Column {
        id: texts
        anchors.left: bar.right
        anchors.leftMargin: 10
        anchors.right: actionRow.visible ? actionRow.left : parent.right
        anchors.rightMargin: actionRow.visible ? 12 : 0
        y: (root.height - 12 - implicitHeight) / 2
        spacing: 2
        ZmLabel {
            id: titleLabel
            width: parent.width
            objectName: "app-page-header-title"
            text: root.title
            Accessible.role: Accessible.Heading
            font.family: Qt.application.font.family
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Zm.theme.textPrimary
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            font.family: Qt.application.font.family
            font.pixelSize: 12
            font.weight: Font.Normal
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
        }
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        y: (root.height - 12 - implicitHeight) / 2
        spacing: 8
        visible: root.actions.length > 0
        children: root.actions
    }
}
