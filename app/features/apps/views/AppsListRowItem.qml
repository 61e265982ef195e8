import QtQuick
import ZmKit
import App

// One line of a tab's list: a section title, or an item with its switch (startup items),
// glyph or icon, title, description, detail line, badge, level and, while the pointer is
// over it, the reveal button.
Item {
    id: root
    required property appsListRow modelData
    readonly property appsListRow row: modelData
    property string prefix: "apps.list"
    property bool switchable: false
    property string actionTip: ""
    property string tagTip: ""
    signal select(int index)
    signal switchItem(int index)
    signal reveal(int index)
    signal contextRequested(int index, point at)
    objectName: prefix + (row.header ? ".section." : ".row.") + row.title
    height: row.header ? 34 : (row.subtitle !== "" && row.detail !== "" ? 62 : 48)
    activeFocusOnTab: !row.header
    Accessible.role: row.header ? Accessible.Heading : Accessible.Row
    Accessible.name: row.title
    Accessible.selectable: !row.header
    Accessible.selected: row.selected
    Accessible.onPressAction: if (!row.header) root.select(row.index)
    Keys.onSpacePressed: if (!row.header) root.select(row.index)

    Item {
        anchors.fill: parent
        visible: root.row.header
        ZmLabel {
            id: sectionTitle
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            text: root.row.title
            textStyle: Zm.theme.labelSmall
            font.weight: Font.DemiBold
            color: Zm.theme.textSecondary
        }
        AppBadge {
            id: sectionCount
            anchors.left: sectionTitle.right
            anchors.leftMargin: 6
            anchors.verticalCenter: sectionTitle.verticalCenter
            visible: root.row.badge !== ""
            width: visible ? implicitWidth : 0
            label: root.row.badge
            tone: "neutral"
        }
        Rectangle {
            anchors.left: sectionCount.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: sectionTitle.verticalCenter
            height: 1
            color: Zm.theme.dividerColor
        }
    }
    Item {
        anchors.fill: parent
        visible: !root.row.header
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: 2
            radius: 6
            color: root.row.selected ? Zm.theme.selectedWash : (rowHover.hovered ? Zm.theme.hoverOverlay : "transparent")
            Behavior on color { ColorAnimation { duration: ZmMotion.duration(100) } }
        }
        TarvoFocusRing { visible: root.activeFocus; target: root }
        // On the row itself, so the pointer over its texts or its buttons still counts.
        HoverHandler { id: rowHover }
        MouseArea {
            id: area
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: (mouse) => {
                if (mouse.button === Qt.RightButton) root.contextRequested(root.row.index, Qt.point(mouse.x, mouse.y))
                else root.select(root.row.index)
            }
        }
        SelectedRowBar {
            anchors.fill: parent
            anchors.bottomMargin: 2
            selected: root.row.selected
        }
        Item {
            anchors.fill: parent
            anchors.bottomMargin: 2
            Item {
                id: lead
                x: 8
                width: root.switchable ? 24 : 0
                height: 24
                visible: root.switchable
                anchors.verticalCenter: parent.verticalCenter
                TarvoCheckbox {
                    objectName: root.prefix + ".switch." + root.row.index
                    anchors.centerIn: parent
                    visible: !root.row.busy
                    checked: root.row.checked
                    enabled: !root.row.locked
                    semanticLabel: root.row.title
                    onToggled: root.switchItem(root.row.index)
                }
                TarvoSpinner {
                    anchors.centerIn: parent
                    visible: root.row.busy
                    accessibleName: root.row.title
                }
            }
            Rectangle {
                id: iconTile
                anchors.left: lead.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 6
                color: Zm.theme.surfaceColor
                clip: true
                Image {
                    id: image
                    anchors.fill: parent
                    visible: status === Image.Ready
                    source: root.row.image
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                ZmIcon {
                    anchors.centerIn: parent
                    visible: image.status !== Image.Ready
                    glyph: root.row.icon
                    size: 16
                    color: Zm.theme.textSecondary
                }
            }
            Column {
                anchors.left: iconTile.right
                anchors.leftMargin: 10
                anchors.right: trail.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1
                Row {
                    width: parent.width
                    spacing: 6
                    TarvoElidedLabel {
                        width: Math.min(implicitWidth, parent.width - (tag.visible ? tag.width + 6 : 0))
                        text: root.row.title
                        textStyle: Zm.theme.bodySmall
                        font.weight: Font.DemiBold
                    }
                    ZmLabel {
                        id: tag
                        visible: root.row.tag !== ""
                        text: root.row.tag
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        font.letterSpacing: 0.6
                        color: Zm.theme.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                TarvoElidedLabel {
                    width: parent.width
                    visible: root.row.subtitle !== ""
                    text: root.row.subtitle
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                }
                TarvoElidedLabel {
                    width: parent.width
                    visible: root.row.detail !== ""
                    text: root.row.detail
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                }
            }
            Row {
                id: trail
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZmIcon {
                    visible: !root.switchable && root.row.level > 0
                    glyph: ZmGlyph.AlertTriangle
                    size: 14
                    color: Zm.theme.statusWarning
                    anchors.verticalCenter: parent.verticalCenter
                    ZmToolTip { text: root.tagTip; visible: sensitiveArea.containsMouse }
                    MouseArea { id: sensitiveArea; anchors.fill: parent; hoverEnabled: true }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.tagTip
                }
                AppBadge {
                    visible: root.row.badge !== ""
                    label: root.row.badge
                    tone: "neutral"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Row {
                    visible: root.switchable
                    spacing: 4
                    anchors.verticalCenter: parent.verticalCenter
                    ZmIcon {
                        visible: root.row.level > 0
                        glyph: root.row.level > 1 ? ZmGlyph.AlertOctagon : ZmGlyph.AlertTriangle
                        size: 12
                        color: root.row.level > 1 ? Zm.theme.statusCritical : Zm.theme.statusWarning
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZmLabel {
                        width: 56
                        text: root.row.trailing
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: Zm.theme.textSecondary
                    }
                }
                TarvoIconButton {
                    objectName: root.prefix + ".reveal." + root.row.index
                    opacity: rowHover.hovered || root.activeFocus ? 1 : 0
                    enabled: !root.row.locked || root.switchable
                    icon: ZmGlyph.Folder
                    tooltip: root.actionTip
                    Accessible.role: Accessible.Button
                    Accessible.name: root.actionTip
                    Accessible.onPressAction: root.reveal(root.row.index)
                    onClicked: root.reveal(root.row.index)
                    anchors.verticalCenter: parent.verticalCenter
                    Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(100) } }
                }
            }
        }
    }
}
