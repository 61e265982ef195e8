import QtQuick
import ZmKit
import App

// Above the downloads files: the kinds to show, "Show all" and the minimum age.
Column {
    id: root
    objectName: "cleaner.junk.downloadFilterBar"
    property DownloadFilterBarModel bar
    spacing: 8

    // The title and the age controls share a row when both fit, else the controls go below,
    // wrapping where the panel is narrower than they are together.
    Item {
        id: header
        readonly property real controlsWidth: (showAll.visible ? showAll.implicitWidth + controls.spacing : 0)
            + olderThan.implicitWidth + controls.spacing + olderThanChoice.implicitWidth + 1
        readonly property bool oneRow: title.implicitWidth + 16 + controlsWidth <= width
        width: parent.width
        height: oneRow ? Math.max(32, controls.height) : 32 + controls.height
        ZmLabel {
            id: title
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: root.bar.titleText
            textStyle: Zm.theme.labelSmall
            font.weight: Font.DemiBold
        }
        Flow {
            id: controls
            x: header.oneRow ? header.width - width : 0
            y: header.oneRow ? (header.height - height) / 2 : 32
            width: header.oneRow ? header.controlsWidth : header.width
            spacing: 10
            TarvoButton {
                id: showAll
                objectName: "cleaner.junk.downloads.showAll"
                visible: root.bar.showAllVisible
                kind: "text"
                text: root.bar.showAllText
                onClicked: root.bar.showAll()
            }
            // The label and its hint stay together, level with the dropdown.
            Item {
                id: olderThan
                implicitWidth: olderThanRow.implicitWidth
                width: implicitWidth
                height: olderThanChoice.height
                Row {
                    id: olderThanRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    ZmLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.bar.olderThanLabel
                        textStyle: Zm.theme.labelSmall
                    }
                    ZmIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: ZmGlyph.Info
                        size: 12
                        color: Zm.theme.textSecondary
                        HoverHandler { id: hintHover }
                        ZmToolTip { visible: hintHover.hovered; delay: 400; text: root.bar.olderThanHint }
                    }
                }
            }
            TarvoDropdown {
                id: olderThanChoice
                objectName: "cleaner.junk.downloads.olderThan"
                items: root.bar.olderThanOptions
                value: root.bar.olderThanValue
                changeable: root.bar.olderThanEnabled
                onChosen: (days) => root.bar.chooseOlderThan(days)
            }
        }
    }
    Flow {
        width: parent.width
        spacing: 6
        Repeater {
            model: root.bar
            delegate: DownloadKindChip {
                required property string kindId
                required property var model
                required description
                required countText
                required hasFiles
                required chosen
                kindLabel: model.label
                kindIcon: Cleaner.downloadKindIcon(kindId)
                onTapped: root.bar.toggle(kindId)
            }
        }
    }
}
