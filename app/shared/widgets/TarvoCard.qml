import QtQuick
import ZmKit
import App

// A titled card: the title and an optional trailing element, then the body.
Item {
    id: root
    objectName: "tarvo-card"
    property string title: ""
    property alias trailing: trailingHolder.data
    default property alias body: bodyHolder.data
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 14 + 16

    AppCard {
        anchors.fill: parent
        surface: "surface"
        emphasis: "standard"
        padding: 0
    }
    Column {
        id: column
        x: 20
        y: 14
        width: parent.width - 40
        spacing: 10
        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, trailingHolder.childrenRect.height)
            ZmLabel {
                id: titleText
                width: parent.width - trailingHolder.childrenRect.width
                text: root.title
                textStyle: Zm.theme.titleMedium
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Heading
            }
            Item {
                id: trailingHolder
                anchors.right: parent.right
                width: childrenRect.width
                height: childrenRect.height
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item {
            id: bodyHolder
            width: parent.width
            height: childrenRect.height
        }
    }
}
