import QtQuick
import ZmKit
import App

// One line of the hosts file: a small gap for a blank line, the text of a comment, or an
// entry with its switch, address, host name, comment and, on hover, its remove button.
Item {
    id: root
    objectName: "tools.hosts.line." + row.index
    property hostsRowView row
    property string systemBadge: ""
    property string removeTip: ""
    signal toggled()
    signal removed()

    readonly property bool entry: row.kind === "entry"
    implicitHeight: row.kind === "blank" ? 8 : entry ? 40 : 28

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Zm.theme.hoverOverlay
        visible: root.entry && hover.hovered
    }
    HoverHandler { id: hover; enabled: root.entry }
    ZmLabel {
        visible: root.row.kind === "comment"
        x: 8
        width: parent.width - 16
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.comment
        textStyle: Zm.theme.bodySmall
        font.family: ZmFonts.mono
        font.italic: true
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    Row {
        id: cells
        visible: root.entry
        x: 8
        width: parent.width - 16
        height: parent.height
        spacing: 10
        // Room for the names and the comment: what the switch, the badge's column, the
        // address and the remove button leave.
        readonly property real textRoom: width - toggle.width - badgeColumn.width - 170 - 32
                                         - 4 * spacing
        TarvoSwitch {
            id: toggle
            objectName: "tools.hosts.switch." + root.row.index
            anchors.verticalCenter: parent.verticalCenter
            value: root.row.enabled
            semanticLabel: root.row.hostname
            onToggled: root.toggled()
        }
        // Every line keeps the badge's column, so addresses and names align whatever badge a
        // line carries.
        Item {
            id: badgeColumn
            width: badge.implicitWidth
            height: parent.height
            AppBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                visible: root.row.system
                label: root.systemBadge
                tone: "neutral"
            }
        }
        ZmLabel {
            objectName: "tools.hosts.address." + root.row.index
            width: 170
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.ip
            textStyle: Zm.theme.bodySmall
            font.family: ZmFonts.mono
            elide: Text.ElideRight
        }
        ZmLabel {
            id: name
            objectName: "tools.hosts.names." + root.row.index
            // Every name of the line; without a comment the names take its room.
            width: root.row.comment !== "" ? Math.max(120, cells.textRoom * 0.5) : cells.textRoom
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.hostname
            textStyle: Zm.theme.bodySmall
            font.family: ZmFonts.mono
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
        ZmLabel {
            width: cells.textRoom - name.width - cells.spacing
            anchors.verticalCenter: parent.verticalCenter
            visible: root.row.comment !== ""
            text: root.row.comment
            textStyle: Zm.theme.bodySmall
            font.italic: true
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
        }
    }
    // Shown under the pointer and while it has the keyboard focus; always in the Tab order.
    TarvoIconButton {
        id: remove
        objectName: "tools.hosts.remove." + root.row.index
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.entry && !root.row.system
        opacity: hover.hovered || remove.activeFocus ? 1 : 0
        icon: ZmGlyph.Trash2
        tooltip: root.removeTip
        onClicked: root.removed()
    }
}
