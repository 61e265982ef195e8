import QtQuick
import ZmKit
import App

// Four thin segments, `segments` of them filled, then the rating with its mark.
Item {
    id: root
    property int segments: 0
    property string label: ""
    property string mark: ""

    implicitHeight: 18
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Row {
        id: bars
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: 4
            delegate: Rectangle {
                required property int index
                width: 40
                height: 4
                radius: 2
                color: index < root.segments ? Zm.theme.primaryColor : Zm.theme.borderColor
            }
        }
    }
    ZmIcon {
        id: markIcon
        anchors.left: bars.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: root.mark !== ""
        width: visible ? 14 : 0
        glyph: root.mark === "critical" ? ZmGlyph.AlertOctagon : ZmGlyph.AlertTriangle
        size: 14
        color: root.mark === "critical" ? Zm.theme.statusCritical : Zm.theme.statusWarning
    }
    ZmLabel {
        anchors.left: markIcon.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: Zm.theme.labelSmall
        font.weight: Font.DemiBold
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
}
