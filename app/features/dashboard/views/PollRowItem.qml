import QtQuick
import ZmKit
import App

// One system of the poll: its icon and name, the severity glyph, what it says and the
// button to its page.
DashboardRow {
    id: root
    objectName: row.key
    property pollRow row
    minimumHeight: 50

    ZmIcon {
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.row.icon
        size: 16
        color: Zm.theme.textSecondary
    }
    ZmLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        text: root.row.system
        textStyle: Zm.theme.bodyMedium
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 16
        ConditionGlyph {
            anchors.centerIn: parent
            visible: root.row.severity >= 0
            severity: Math.max(0, root.row.severity)
            size: 16
        }
    }
    ZmLabel {
        objectName: root.row.key + ".text"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 16 - 112 - 24 - 32 - (action.visible ? action.width : 0)
        text: root.row.line
        textStyle: root.row.muted ? Zm.theme.mono(12, Zm.theme.textSecondary, 1.3) : Zm.theme.bodyMedium
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    TarvoButton {
        id: action
        objectName: root.row.key + ".action"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.row.action !== "" && root.row.route !== ""
        kind: root.row.severity >= 0 ? "secondary" : "text"
        icon: root.row.severity >= 0 ? 0 : ZmGlyph.ArrowRight
        text: root.row.action
        onClicked: Dashboard.openRoute(root.row.route)
    }
}
