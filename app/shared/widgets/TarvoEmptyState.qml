import QtQuick
import ZmKit
import App

// A centred panel for empty and error states: icon, title, message and optional actions.
Item {
    id: root
    objectName: "tarvo-empty-state"
    property bool error: false
    property int icon: 0
    property string title: ""
    property string message: ""
    property list<Item> actions

    implicitWidth: column.implicitWidth + 40
    implicitHeight: column.implicitHeight + 80
    Accessible.role: root.error ? Accessible.AlertMessage : Accessible.Grouping
    Accessible.name: title

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(340, root.width - 40)
        spacing: 8
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: root.error ? ZmGlyph.AlertOctagon : root.icon
            size: root.error ? 24 : 28
            color: root.error ? Zm.theme.statusCritical : Zm.theme.textSecondary
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            Accessible.role: Accessible.Heading
            textStyle: Zm.theme.titleMedium
            font.pixelSize: 18
            lineHeight: 24
            wrapMode: Text.Wrap
        }
        ZmLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 8; visible: root.actions.length > 0 }
        Flow {
            visible: root.actions.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, childrenRect.width)
            spacing: 8
            children: root.actions
        }
    }
}
