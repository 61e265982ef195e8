import QtQuick
import QtQuick.Controls
import ZmKit
import App

// A sort chip of the file panel; the active one shows its order's glyph.
Rectangle {
    id: root
    objectName: "cleaner.junk.sortChip"
    property string label: ""
    property bool active: false
    property int icon: 0
    property string tooltip: ""
    readonly property var s: Zm.theme.surfaces
    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: 14
    color: active ? Qt.alpha(Zm.theme.primaryColor, 0.16) : area.containsMouse ? s.stateHover : "transparent"
    border.width: 1
    border.color: active ? Zm.theme.primaryColor : s.line
    Accessible.role: Accessible.Button
    Accessible.name: label

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZmIcon {
            visible: root.active
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.icon
            size: 14
            color: root.s.ink
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Zm.theme.labelMedium
            color: root.s.ink
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tapped()
    }
    ToolTip.visible: area.containsMouse
    ToolTip.delay: 400
    ToolTip.text: root.tooltip
}
