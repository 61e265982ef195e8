import QtQuick
import ZmKit
import App

// One job: source icon, name over description, source badge, switch, delete button while
// hovered and a chevron; opened, its details and the copy and reveal buttons follow.
Item {
    id: root
    objectName: "tools.jobs.row." + row.index
    property jobRowView row
    property bool expanded: false
    property string deleteTip: ""
    property string copyLabel: ""
    property string revealLabel: ""
    signal tapped()
    signal toggled()
    signal removed()
    signal copied()
    signal revealed()

    implicitHeight: line.height + (expanded ? details.implicitHeight + 8 : 0)

    Item {
        id: line
        width: parent.width
        height: 52
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.row.name
        Accessible.description: root.row.description
        Accessible.onPressAction: root.tapped()
        Keys.onPressed: (event) => {
            if (TarvoControls.activates(event.key, false)) {
                if (!event.isAutoRepeat) root.tapped()
                event.accepted = true
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: root.expanded ? Zm.theme.selectedWash : hover.hovered ? Zm.theme.hoverOverlay : "transparent"
            Behavior on color { ColorAnimation { duration: ZmMotion.duration(100) } }
        }
        HoverHandler { id: hover }
        TapHandler { onTapped: root.tapped() }
        ZmIcon {
            id: icon
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.row.crontab ? ZmGlyph.Terminal : ZmGlyph.Clock4
            size: 16
            color: Zm.theme.textSecondary
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.right: badge.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZmLabel {
                width: parent.width
                text: root.row.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.Bold
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            ZmLabel {
                width: parent.width
                text: root.row.description
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        AppBadge {
            id: badge
            anchors.right: toggle.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            label: root.row.source
        }
        TarvoSwitch {
            id: toggle
            objectName: "tools.jobs.switch." + root.row.index
            anchors.right: remove.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            value: root.row.enabled
            semanticLabel: root.row.name
            onToggled: root.toggled()
        }
        Item {
            id: remove
            width: 28
            height: 28
            anchors.right: chevron.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            TarvoIconButton {
                objectName: "tools.jobs.delete." + root.row.index
                visible: hover.hovered || activeFocus
                icon: ZmGlyph.Trash2
                tooltip: root.deleteTip
                onClicked: root.removed()
            }
        }
        ZmIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            glyph: ZmGlyph.ChevronDown
            rotation: root.expanded ? 180 : 0
            size: 14
            color: Zm.theme.textSecondary
        }
        TarvoFocusRing { visible: line.activeFocus; target: line; cornerRadius: 4 }
    }
    AppCard {
        id: details
        objectName: "tools.jobs.details." + root.row.index
        visible: root.expanded
        anchors.top: line.bottom
        anchors.topMargin: 4
        x: 36
        width: parent.width - 36
        surface: "nested"
        implicitHeight: detailColumn.implicitHeight + 24
        Column {
            id: detailColumn
            width: parent.width
            spacing: 6
            Repeater {
                model: root.row.details
                delegate: Row {
                    required property jobDetailLine modelData
                    width: detailColumn.width
                    spacing: 8
                    ZmLabel {
                        width: 110
                        text: modelData.label
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                    TextEdit {
                        width: parent.width - 118
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        text: modelData.value
                        font.family: ZmFonts.mono
                        font.pixelSize: 12
                        color: Zm.theme.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.label + " " + modelData.value
                    }
                }
            }
            Row {
                spacing: 8
                TarvoButton {
                    objectName: "tools.jobs.copy." + root.row.index
                    kind: "secondary"
                    enabled: root.row.canCopy
                    icon: ZmGlyph.Copy
                    text: root.copyLabel
                    onClicked: root.copied()
                }
                TarvoButton {
                    visible: root.row.canReveal
                    kind: "text"
                    icon: ZmGlyph.Folder
                    text: root.revealLabel
                    onClicked: root.revealed()
                }
            }
        }
    }
}
