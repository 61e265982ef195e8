import QtQuick
import QtQuick.Controls
import ZmKit

// Search field, licence family chips, the package list and its footer.
Rectangle {
    id: root
    objectName: "license-list-pane"
    required property var viewer
    color: Zm.theme.surfaceColor

    Column {
        anchors.fill: parent
        Item {
            width: parent.width
            height: 32 + 12 + 8
            Rectangle {
                x: 12; y: 12
                width: parent.width - 24
                height: 32
                radius: DesktopTokens.borderRadiusSm
                color: Zm.theme.baseColor
                border.width: search.activeFocus ? 1.2 : 1
                border.color: search.activeFocus ? Zm.theme.primaryColor : Zm.theme.borderColor
                ZmIcon { id: searchIcon; x: 10; anchors.verticalCenter: parent.verticalCenter; glyph: ZmGlyph.Search; size: 14; color: Zm.theme.textSecondary }
                TextInput {
                    id: search
                    objectName: "license-search"
                    // The notices open ready for a search.
                    focus: true
                    activeFocusOnTab: true
                    // A named entry whose focus and text a screen reader follows.
                    Accessible.role: Accessible.EditableText
                    Accessible.name: hint.text
                    Accessible.editable: true
                    Accessible.focusable: true
                    Accessible.searchEdit: true
                    anchors.left: searchIcon.right
                    anchors.leftMargin: 6
                    anchors.right: clear.visible ? clear.left : parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 13
                    color: Zm.theme.textPrimary
                    clip: true
                    text: root.viewer.query
                    onTextEdited: root.viewer.query = text
                    ZmLabel {
                        id: hint
                        visible: search.text === ""
                        text: "Search packages or license id"
                        // The field carries it as its name.
                        Accessible.ignored: true
                        font.family: Qt.application.font.family
                        font.pixelSize: 13
                        color: Zm.theme.textHint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                HoverIconButton {
                    id: clear
                    visible: search.text !== ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZmGlyph.X
                    size: 14
                    tooltip: "Clear"
                    onTapped: root.viewer.query = ""
                }
            }
        }
        Flickable {
            width: parent.width
            height: 34
            contentWidth: chips.width + 16
            clip: true
            Row {
                id: chips
                x: 8
                Repeater {
                    model: root.viewer.families
                    delegate: Item {
                        id: chipCell
                        required property string modelData
                        readonly property bool chosen: root.viewer.family === modelData
                        width: chip.width + 4
                        height: 26
                        HoverWidget {
                            id: chip
                            objectName: "license-chip-" + modelData
                            x: 2
                            radius: 999
                            width: chipText.implicitWidth + 20
                            height: 24
                            accessibleName: chipCell.modelData
                            onTapped: root.viewer.family = chipCell.modelData
                            Rectangle {
                                anchors.fill: parent
                                radius: 999
                                color: chipCell.chosen ? Qt.alpha(Zm.theme.primaryColor, 0.12) : "transparent"
                                border.width: chipCell.chosen ? 1.2 : 1
                                border.color: chipCell.chosen ? Qt.alpha(Zm.theme.primaryColor, 0.45) : Zm.theme.borderColor
                            }
                            ZmLabel {
                                id: chipText
                                anchors.centerIn: parent
                                text: chipCell.modelData
                                font.family: Qt.application.font.family
                                font.pixelSize: 11
                                font.letterSpacing: 0.2
                                font.weight: chipCell.chosen ? Font.DemiBold : Font.Medium
                                color: chipCell.chosen ? Zm.theme.primaryColor : Zm.theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: root.height - 52 - 34 - footer.height
            ListView {
                id: list
                objectName: "license-list"
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                clip: true
                visible: count > 0
                model: root.viewer.visibleEntries
                ScrollBar.vertical: ZmScrollBar {}
                delegate: Item {
                    id: row
                    required property var modelData
                    readonly property bool selected: root.viewer.selectedPackage === modelData.name
                    width: list.width
                    height: 52
                    HoverWidget {
                        x: 6; y: 1
                        width: parent.width - 12
                        height: 48
                        radius: DesktopTokens.borderRadiusSm
                        accessibleName: row.modelData.name
                        accessibleDescription: row.modelData.licenseId
                        onTapped: root.viewer.selectedPackage = row.modelData.name
                        Rectangle {
                            anchors.fill: parent
                            radius: DesktopTokens.borderRadiusSm
                            visible: row.selected
                            color: Zm.theme.selectedOverlay
                            border.color: Qt.alpha(Zm.theme.primaryColor, 0.45)
                        }
                        Row {
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Rectangle { visible: row.selected; width: 3; height: 18; radius: 1.5; color: Zm.theme.primaryColor; anchors.verticalCenter: parent.verticalCenter }
                            Column {
                                ZmLabel {
                                    text: row.modelData.name
                                    font.family: Qt.application.font.family
                                    font.pixelSize: 13
                                    font.weight: row.selected ? Font.DemiBold : Font.Medium
                                    color: row.selected ? Zm.theme.primaryColor : Zm.theme.textPrimary
                                    elide: Text.ElideRight
                                }
                                ZmLabel {
                                    visible: row.modelData.licenseId !== ""
                                    text: row.modelData.licenseId
                                    font.family: Qt.application.font.family
                                    font.pixelSize: 11
                                    font.letterSpacing: 0.2
                                    color: Zm.theme.textSecondary
                                }
                            }
                        }
                    }
                }
            }
            Column {
                visible: list.count === 0
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 10
                ZmIcon { anchors.horizontalCenter: parent.horizontalCenter; glyph: ZmGlyph.SearchX; size: 28; color: Zm.theme.textHint }
                ZmLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.viewer.noMatchText
                    font.family: Qt.application.font.family
                    font.pixelSize: 12
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
        }
        Rectangle {
            id: footer
            width: parent.width
            height: 38
            color: "transparent"
            Rectangle { width: parent.width; height: 1; color: Zm.theme.borderColor }
            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZmIcon { glyph: ZmGlyph.FileCode; size: 14; color: Zm.theme.textSecondary }
                ZmLabel { text: root.viewer.footerText; font.family: Qt.application.font.family; font.pixelSize: 11; color: Zm.theme.textSecondary }
            }
        }
    }
}
