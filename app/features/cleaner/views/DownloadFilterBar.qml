import QtQuick
import ZmKit
import App

// Above the downloads files: the kinds to show, "Show all" and the minimum age.
Column {
    id: root
    objectName: "cleaner.junk.downloadFilterBar"
    property DownloadFilterBarModel bar
    spacing: 8

    // The title and the age controls share a row when both fit, else the controls go below.
    Item {
        id: header
        readonly property bool oneRow: title.implicitWidth + 16 + controls.implicitWidth <= width
        width: parent.width
        height: oneRow ? 32 : 32 + controls.implicitHeight
        ZmLabel {
            id: title
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: root.bar.titleText
            textStyle: Zm.theme.labelSmall
            font.weight: Font.DemiBold
        }
        Row {
            id: controls
            x: header.oneRow ? header.width - width : 0
            y: header.oneRow ? (32 - height) / 2 : 32
            spacing: 10
            TarvoButton {
                objectName: "cleaner.junk.downloads.showAll"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.bar.showAllVisible
                kind: "text"
                text: root.bar.showAllText
                onClicked: root.bar.showAll()
            }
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
            TarvoDropdown {
                objectName: "cleaner.junk.downloads.olderThan"
                anchors.verticalCenter: parent.verticalCenter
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
