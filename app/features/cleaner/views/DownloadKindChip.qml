import QtQuick
import QtQuick.Controls
import ZmKit
import App

// One download kind of the filter bar: chosen while shown, disabled without files.
Rectangle {
    id: root
    objectName: "cleaner.junk.kindChip"
    property string label: ""
    property string description: ""
    property string countText: ""
    property bool hasFiles: false
    property bool chosen: false
    property int icon: 0
    readonly property var s: Zm.theme.surfaces
    signal tapped()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: 14
    opacity: hasFiles ? 1 : 0.5
    color: chosen ? Qt.alpha(Zm.theme.primaryColor, 0.16) : area.containsMouse && hasFiles ? s.stateHover : "transparent"
    border.width: 1
    border.color: chosen ? Zm.theme.primaryColor : s.line
    Accessible.role: Accessible.CheckBox
    Accessible.checked: chosen
    Accessible.name: label

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.chosen ? Cleaner.glyphs.check : root.icon
            size: 14
            color: root.s.ink
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: Zm.theme.labelMedium
            color: root.s.ink
            elide: Text.ElideRight
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.countText
            textStyle: Zm.theme.labelSmall
            color: root.s.inkMuted
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.hasFiles
        hoverEnabled: true
        cursorShape: root.hasFiles ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    ToolTip.visible: area.containsMouse
    ToolTip.delay: 400
    ToolTip.text: root.description
}
