import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The files of the active category: a header with its counts and the sort chips, the
// downloads filter bar, the category's notes, then the files flat or grouped.
Item {
    id: root
    objectName: "cleaner.junk.fileDetailPanel"
    property FileDetailPanelModel panel
    readonly property var s: Zm.theme.surfaces

    Column {
        anchors.centerIn: parent
        visible: root.panel.view === "placeholder"
        spacing: 10
        ZmIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: ZmGlyph.Folder
            size: 32
            color: root.s.inkMuted
        }
        ZmLabel {
            text: root.panel.placeholderText
            textStyle: Zm.theme.bodySmall
            color: root.s.inkMuted
        }
    }
    // The heading, the downloads filter bar and the notes scroll with the files: in a small
    // window they can take the panel's whole height, and nothing of them or of the rows may lie
    // out of reach below its edge.
    ListView {
        id: files
        objectName: "cleaner.junk.files"
        anchors.fill: parent
        visible: root.panel.view === "category"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.panel
        ScrollBar.vertical: ZmScrollBar {}
        // A panel shown from its top stays at its top when the heading grows or shrinks (a
        // count that takes another line, "Show all" coming or going).
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 0.5
        onOriginYChanged: if (atTop) contentY = originY
        header: Item {
            width: ListView.view.width
            height: top.y + top.height + 10 + 1
            Column {
                id: top
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 10
                // The sort chips beside the heading, or under it where the panel is narrow.
                Item {
                    readonly property bool chipsBelow: width < 420
                    width: parent.width
                    height: chipsBelow ? heading.height + 8 + chips.height : Math.max(heading.height, chips.height)
                    ZmIcon {
                        id: glyph
                        anchors.verticalCenter: heading.verticalCenter
                        glyph: Cleaner.categoryIcon(root.panel.categoryId)
                        size: 18
                        color: Zm.theme.textSecondary
                    }
                    Column {
                        id: heading
                        x: glyph.width + 10
                        width: parent.width - x - (parent.chipsBelow ? 0 : chips.width + 12)
                        y: parent.chipsBelow ? 0 : (parent.height - height) / 2
                        ZmLabel {
                            width: parent.width
                            text: root.panel.categoryLabel
                            textStyle: Zm.theme.titleMedium
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        ZmLabel {
                            objectName: "cleaner.junk.fileCounts"
                            width: parent.width
                            text: root.panel.countsText
                            textStyle: Zm.theme.bodySmall
                            color: root.s.inkMuted
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    Row {
                        id: chips
                        x: parent.chipsBelow ? heading.x : parent.width - width
                        y: parent.chipsBelow ? heading.height + 8 : (parent.height - height) / 2
                        spacing: 6
                        TarvoChip {
                            id: sizeChip
                            objectName: "cleaner.junk.sortSize"
                            label: root.panel.sizeChipLabel
                            selected: root.panel.sortMode === "size"
                            icon: selected ? root.panel.sortIcon : 0
                            onTapped: root.panel.tapSortChip("size")
                            HoverHandler { id: sizeHover }
                            ZmToolTip {
                                visible: sizeHover.hovered
                                delay: 400
                                text: sizeChip.selected ? root.panel.sortOrderLabel : root.panel.sizeChipTooltip
                            }
                        }
                        TarvoChip {
                            id: ageChip
                            objectName: "cleaner.junk.sortAge"
                            label: root.panel.ageChipLabel
                            selected: root.panel.sortMode === "age"
                            icon: selected ? root.panel.sortIcon : 0
                            onTapped: root.panel.tapSortChip("age")
                            HoverHandler { id: ageHover }
                            ZmToolTip {
                                visible: ageHover.hovered
                                delay: 400
                                text: ageChip.selected ? root.panel.sortOrderLabel : root.panel.ageChipTooltip
                            }
                        }
                    }
                }
                DownloadFilterBar {
                    width: parent.width
                    visible: root.panel.isDownloads
                    bar: Cleaner.junkTab.downloadFilterBar
                }
                JunkNoteList {
                    width: parent.width
                    visible: root.panel.notes.length > 0
                    notes: root.panel.notes
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: root.s.line
            }
        }
        // Where the filter hides every file: the notice, in the room the panel has left.
        footer: AllFiltersOffNotice {
            width: ListView.view.width
            visible: root.panel.allFiltersOff
            height: visible ? Math.max(implicitHeight, files.height - (files.headerItem ? files.headerItem.height : 0)) : 0
            text: root.panel.hiddenText
            actionText: root.panel.showAllText
            onShowAll: root.panel.showAllKinds()
        }
        delegate: Item {
            id: entry
            required property string kind
            required property string path
            required property string name
            required property string sizeText
            required property string ageText
            required property string glyph
            required property bool selected
            required property string groupLabel
            required property int fileCount
            required property string totalText
            required property bool expanded
            required property int checkState
            required property string warningText
            required property var filesModel
            width: ListView.view.width
            height: kind === "group" ? 40 : kind === "longListWarning" ? warning.implicitHeight
                  : kind === "longGroupFiles" ? 400 : fileRow.implicitHeight
            JunkGroupHeader {
                anchors.fill: parent
                visible: entry.kind === "group"
                label: entry.groupLabel
                count: entry.fileCount
                total: entry.totalText
                expanded: entry.expanded
                checkState: entry.checkState
                glyphState: entry.glyph
                onToggleExpanded: root.panel.toggleGroupExpanded(entry.groupLabel)
                onToggleSelection: root.panel.toggleGroupSelection(entry.groupLabel)
            }
            JunkFileRow {
                id: fileRow
                anchors.fill: parent
                visible: entry.kind === "file" || entry.kind === "nestedFile"
                nested: entry.kind === "nestedFile"
                name: entry.name
                path: entry.path
                ageText: entry.ageText
                sizeText: entry.sizeText
                glyphState: entry.glyph
                selected: entry.selected
                onToggled: root.panel.toggleFileSelected(entry.path)
            }
            LargeListWarning {
                id: warning
                width: parent.width
                visible: entry.kind === "longListWarning"
                count: entry.fileCount
                onExpand: root.panel.expandAnyway(entry.groupLabel)
            }
            ListView {
                anchors.fill: parent
                visible: entry.kind === "longGroupFiles"
                clip: true
                model: entry.kind === "longGroupFiles" ? entry.filesModel : null
                delegate: JunkFileRow {
                    required path
                    required name
                    required sizeText
                    required ageText
                    required property string glyph
                    width: ListView.view.width
                    height: implicitHeight
                    nested: true
                    glyphState: glyph
                }
            }
        }
    }
}
