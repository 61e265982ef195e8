import QtQuick
import ZmKit
import App

// One installed application: icon, name with version and publisher, source and size (with
// its leftover data); while the pointer is over it or it has the focus, Contents and
// Uninstall take the place of source and size, so the name keeps the row's width.
Item {
    id: root
    objectName: "apps.installed.row." + name
    required property string key
    required property string bundleId
    required property string name
    required property string detail
    required property string source
    required property string sizeText
    required property string leftoverText
    required property string initials
    required property string iconSource
    required property bool selected
    property string contentsLabel: ""
    property string uninstallLabel: ""
    // A handler on the row itself: the pointer over its name or its buttons is over the row.
    readonly property bool hovered: rowHover.hovered
    readonly property bool showActions: hovered || activeFocus
    signal contextRequested(string path, point at)
    height: 56
    activeFocusOnTab: true
    Accessible.role: Accessible.Row
    Accessible.name: name
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: Apps.toggleAppSelection(bundleId)
    Keys.onSpacePressed: Apps.toggleAppSelection(bundleId)
    Keys.onReturnPressed: Apps.toggleAppSelection(bundleId)

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 4
        radius: 6
        color: root.selected ? Zm.theme.selectedWash : (root.hovered ? Zm.theme.hoverOverlay : "transparent")
    }
    HoverHandler { id: rowHover }
    TarvoFocusRing { visible: root.activeFocus; target: root }
    MouseArea {
        id: area
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) root.contextRequested(root.key, Qt.point(mouse.x, mouse.y))
            else Apps.toggleAppSelection(root.bundleId)
        }
    }
    SelectedRowBar {
        anchors.fill: parent
        anchors.bottomMargin: 4
        selected: root.selected
    }
    Item {
        anchors.fill: parent
        anchors.bottomMargin: 4
        AppIconTile {
            id: tile
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            source: root.iconSource
            initials: root.initials
        }
        Column {
            x: tile.x + tile.width + 12
            width: Math.min(sourceLabel.x, actions.x) - 12 - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            TarvoElidedLabel {
                width: parent.width
                text: root.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.Medium
            }
            TarvoElidedLabel {
                width: parent.width
                visible: root.detail !== ""
                text: root.detail
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
        }
        ZmLabel {
            id: sourceLabel
            anchors.right: sizes.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.source
            font.pixelSize: 10
            font.weight: Font.Bold
            color: Zm.theme.textSecondary
            opacity: root.showActions ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(100) } }
        }
        Column {
            id: sizes
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.showActions ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(100) } }
            // Wide enough for the longer of the two lines in the language in force.
            width: Math.max(100, Math.ceil(sizeMetrics.advanceWidth) + 2,
                            leftoverLine.visible ? Math.ceil(leftoverMetrics.advanceWidth) + 2 : 0)
            TextMetrics { id: sizeMetrics; font: sizeLine.font; text: sizeLine.text }
            TextMetrics { id: leftoverMetrics; font: leftoverLine.font; text: leftoverLine.text }
            ZmLabel {
                id: sizeLine
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: root.sizeText
                textStyle: Zm.theme.bodySmall
            }
            ZmLabel {
                id: leftoverLine
                width: parent.width
                visible: root.leftoverText !== ""
                horizontalAlignment: Text.AlignRight
                text: root.leftoverText
                textStyle: Zm.theme.labelSmall
                color: Zm.theme.textSecondary
            }
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            opacity: root.showActions ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(100) } }
            TarvoButton {
                id: contentsButton
                objectName: "apps.installed.contents"
                kind: "text"
                text: root.contentsLabel
                height: 28
                onClicked: Apps.appAction(root.key, 3)
            }
            TarvoButton {
                id: uninstallButton
                objectName: "apps.installed.uninstall"
                kind: "filled"
                destructive: true
                text: root.uninstallLabel
                height: 28
                onClicked: Apps.appAction(root.key, 4)
            }
        }
    }
}
