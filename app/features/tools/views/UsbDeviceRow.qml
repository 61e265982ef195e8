import QtQuick
import ZmKit
import App

// One node of the device tree: chevron, icon, name with maker, speed and power, and while
// hovered a details button; the details card below it when open.
Column {
    id: root
    property usbRowView row
    property string detailsTip: ""
    property string copyTip: ""
    readonly property bool clickable: row.hasChildren || row.hasDetails
    signal activated()
    signal detailsToggled()
    signal copied(int index)
    objectName: "tools.usb.row." + row.key

    Item {
        id: line
        width: parent.width
        height: 44
        activeFocusOnTab: root.clickable
        Accessible.role: root.row.hasChildren ? Accessible.TreeItem : Accessible.ListItem
        Accessible.name: root.row.name
        Accessible.onPressAction: root.activated()
        Keys.onSpacePressed: root.activated()
        Keys.onReturnPressed: root.activated()

        Rectangle {
            anchors.fill: parent
            color: rowHover.hovered ? Zm.theme.hoverOverlay : "transparent"
        }
        HoverHandler { id: rowHover }
        MouseArea {
            anchors.fill: parent
            cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.activated()
        }
        Row {
            x: root.row.depth * 24 + 20
            width: parent.width - x - 20
            height: parent.height
            spacing: 8
            Item {
                width: 16
                height: parent.height
                ZmIcon {
                    anchors.centerIn: parent
                    visible: root.row.hasChildren
                    glyph: root.row.expanded ? ZmGlyph.ChevronDown : ZmGlyph.ChevronRight
                    size: 14
                    color: Zm.theme.textSecondary
                }
            }
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: root.row.hasChildren ? ZmGlyph.Usb : ZmGlyph.Plug
                size: 16
                color: Zm.theme.primaryColor
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16 - 16 - 3 * 8 - trailing.width
                ZmLabel {
                    width: parent.width
                    text: root.row.name
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                ZmLabel {
                    width: parent.width
                    visible: root.row.manufacturer !== ""
                    text: root.row.manufacturer
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            Row {
                id: trailing
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                ZmLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.row.speed !== ""
                    text: root.row.speed
                    textStyle: Zm.theme.labelSmall
                    font.family: ZmFonts.mono
                    color: Zm.theme.textSecondary
                }
                ZmLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.row.power !== ""
                    text: root.row.power
                    textStyle: Zm.theme.labelSmall
                    font.family: ZmFonts.mono
                    color: Zm.theme.textSecondary
                }
                Item {
                    width: 28
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    TarvoIconButton {
                        objectName: "tools.usb.details." + root.row.key
                        visible: root.row.hasDetails
                        opacity: rowHover.hovered || activeFocus || root.row.detailsOpen ? 1 : 0
                        icon: ZmGlyph.Info
                        tooltip: root.detailsTip
                        onClicked: root.detailsToggled()
                    }
                }
            }
        }
        TarvoFocusRing {
            visible: line.activeFocus
            target: line
        }
    }
    AppCard {
        objectName: "tools.usb.detailCard." + root.row.key
        visible: root.row.detailsOpen
        x: root.row.depth * 24 + 44
        width: parent.width - x - 20
        surface: "nested"
        implicitHeight: visible ? details.implicitHeight + 2 * effectivePadding : 0
        Column {
            id: details
            width: parent.width
            Repeater {
                id: detailLines
                // The labels' column is as wide as its widest label, up to a third of the card.
                readonly property real labelColumn: {
                    let widest = 80
                    for (let i = 0; i < count; ++i) {
                        const line = itemAt(i)
                        if (line) widest = Math.max(widest, line.labelNeed)
                    }
                    return Math.min(Math.ceil(widest), details.width / 3)
                }
                model: root.row.details
                delegate: UsbDetailLine {
                    required property usbDetailView modelData
                    required property int index
                    width: details.width
                    labelWidth: detailLines.labelColumn
                    detail: modelData
                    copyTip: root.copyTip
                    objectName: "tools.usb.detail." + root.row.key + "." + index
                    onCopied: root.copied(index)
                }
            }
        }
    }
    Item {
        width: 1
        height: root.row.detailsOpen ? 8 : 0
    }
}
