import QtQuick
import ZmKit
import App

// One extension or module: icon, name over identifier, version, loaded mark, size and a
// chevron; opened, its details and the reveal button.
Item {
    id: root
    objectName: "tools.kext.row." + row.name
    property kextRowView row
    property bool expanded: false
    property string loadedLabel: ""
    property string revealLabel: ""
    signal tapped()
    signal revealed()

    implicitHeight: line.height + (expanded ? details.implicitHeight + 6 : 0)

    Item {
        id: line
        width: parent.width
        height: 48
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.row.name
        Accessible.description: root.row.bundleId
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
            glyph: root.row.system ? ZmGlyph.Cpu : ZmGlyph.Puzzle
            size: 16
            color: Zm.theme.textSecondary
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.right: version.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            ZmLabel {
                width: parent.width
                text: root.row.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            ZmLabel {
                width: parent.width
                text: root.row.bundleId
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        AppBadge {
            id: version
            anchors.right: loaded.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.row.version !== ""
            label: root.row.version
        }
        Row {
            id: loaded
            anchors.right: size.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Rectangle {
                width: 6
                height: 6
                radius: 3
                anchors.verticalCenter: parent.verticalCenter
                color: Zm.theme.statusGood
            }
            ZmLabel {
                text: root.loadedLabel
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            id: size
            width: 72
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.row.size
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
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
            spacing: 4
            Repeater {
                model: root.row.details.length / 2
                delegate: Row {
                    required property int index
                    width: detailColumn.width
                    spacing: 8
                    ZmLabel {
                        width: 110
                        text: root.row.details[2 * index]
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                    TextEdit {
                        width: parent.width - 118
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        text: root.row.details[2 * index + 1]
                        font.family: ZmFonts.mono
                        font.pixelSize: 12
                        color: Zm.theme.textPrimary
                    }
                }
            }
            TarvoButton {
                kind: "text"
                icon: ZmGlyph.Folder
                text: root.revealLabel
                onClicked: root.revealed()
            }
        }
    }
}
