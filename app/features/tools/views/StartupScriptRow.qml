import QtQuick
import QtQuick.Controls
import ZmKit
import App

// One startup job: icon, label over command, badges, the switch where it can be switched
// and a chevron; opened, its details, arguments, file preview and the reveal button.
Item {
    id: root
    objectName: "tools.startup.row." + item.label
    property startupListItem item
    property bool expanded: false
    property string argumentsHeading: ""
    property string previewHeading: ""
    property string revealLabel: ""
    signal tapped()
    signal switched()
    signal revealed()

    implicitHeight: line.height + (expanded ? details.implicitHeight + 6 : 0)

    Item {
        id: line
        width: parent.width
        height: 48
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: root.item.label
        Accessible.description: root.item.command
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
            glyph: root.item.userSource ? ZmGlyph.User : ZmGlyph.Server
            size: 16
            color: Zm.theme.textSecondary
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: 10
            anchors.right: badges.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            ZmLabel {
                width: parent.width
                text: root.item.label
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.DemiBold
                color: root.item.apple ? Zm.theme.textSecondary : Zm.theme.textPrimary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            ZmLabel {
                width: parent.width
                visible: root.item.command !== ""
                text: root.item.command
                textStyle: Zm.theme.bodySmall
                font.family: ZmFonts.mono
                color: Zm.theme.textSecondary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Row {
            id: badges
            anchors.right: switchSlot.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AppBadge {
                visible: root.item.interval !== ""
                anchors.verticalCenter: parent.verticalCenter
                label: root.item.interval
            }
            Repeater {
                model: root.item.badges
                delegate: AppBadge {
                    required property string modelData
                    anchors.verticalCenter: parent.verticalCenter
                    label: modelData
                }
            }
        }
        Item {
            id: switchSlot
            anchors.right: chevron.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 20
            TarvoSwitch {
                objectName: "tools.startup.switch." + root.item.position
                visible: root.item.switchable
                value: root.item.on
                semanticLabel: root.item.label
                onToggled: root.switched()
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
                model: root.item.details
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
                    }
                }
            }
            ZmLabel {
                visible: root.item.arguments.length > 0
                text: root.argumentsHeading
                textStyle: Zm.theme.labelMedium
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            AppCard {
                visible: root.item.arguments.length > 0
                width: parent.width
                implicitHeight: argumentLines.implicitHeight + 24
                TextEdit {
                    id: argumentLines
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: root.item.arguments.join("\n")
                    font.family: ZmFonts.mono
                    font.pixelSize: 12
                    color: Zm.theme.textPrimary
                }
            }
            ZmLabel {
                visible: root.item.preview !== ""
                text: root.previewHeading
                textStyle: Zm.theme.labelMedium
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Heading
            }
            AppCard {
                visible: root.item.preview !== ""
                width: parent.width
                implicitHeight: Math.min(200, previewText.implicitHeight + 24)
                Flickable {
                    width: parent.width
                    height: Math.min(176, previewText.implicitHeight)
                    contentHeight: previewText.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ZmScrollBar {}
                    TextEdit {
                        id: previewText
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        text: root.item.preview
                        font.family: ZmFonts.mono
                        font.pixelSize: 11
                        color: Zm.theme.textPrimary
                    }
                }
            }
            TarvoButton {
                visible: root.item.path !== ""
                kind: "text"
                icon: ZmGlyph.Folder
                text: root.revealLabel
                onClicked: root.revealed()
            }
        }
    }
}
