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
            id: header
            // The title keeps its whole width: where it and the trailing element do not fit
            // on one line, the trailing element goes under it.
            readonly property bool stacked: trailingHolder.width > 0
                                            && titleText.implicitWidth + 12 + trailingHolder.width > width
            width: parent.width
            height: stacked ? titleText.height + 4 + trailingHolder.height
                            : Math.max(titleText.height, trailingHolder.height)
            ZmLabel {
                id: titleText
                width: header.stacked ? parent.width : parent.width - trailingHolder.width
                y: header.stacked ? 0 : (header.height - height) / 2
                text: root.title
                textStyle: Zm.theme.titleMedium
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            Item {
                id: trailingHolder
                x: header.stacked ? 0 : parent.width - width
                y: header.stacked ? titleText.height + 4 : (header.height - height) / 2
                width: childrenRect.width
                height: childrenRect.height
            }
        }
        Item {
            id: bodyHolder
            width: parent.width
            height: childrenRect.height
        }
    }
}
