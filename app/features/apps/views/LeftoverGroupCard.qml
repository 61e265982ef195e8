import QtQuick
import ZmKit
import App

// One category of leftovers: the header ticks or unticks the whole category, each row
// its own path. A leftover the uninstaller would refuse says why and cannot be ticked.
Rectangle {
    id: root
    objectName: "apps.sheet.group." + group.category
    property leftoverGroupView group
    radius: 8
    color: Zm.theme.nestedSurface
    height: column.height + 12

    Column {
        id: column
        x: 8
        y: 6
        width: parent.width - 16
        Item {
            width: parent.width
            height: 34
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: root.group.label
            Accessible.checked: root.group.ticked
            Accessible.onPressAction: Apps.toggleCategory(root.group.category)
            Keys.onSpacePressed: Apps.toggleCategory(root.group.category)
            TarvoFocusRing { visible: parent.activeFocus; target: parent }
            MouseArea {
                anchors.fill: parent
                onClicked: Apps.toggleCategory(root.group.category)
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                TarvoCheckbox {
                    checked: root.group.ticked
                    partial: root.group.partial
                    semanticLabel: root.group.label
                    activeFocusOnTab: false
                    anchors.verticalCenter: parent.verticalCenter
                    onToggled: Apps.toggleCategory(root.group.category)
                }
                ZmIcon {
                    glyph: root.group.icon
                    size: 16
                    color: Zm.theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    text: root.group.label
                    textStyle: Zm.theme.bodyMedium
                    font.weight: Font.Medium
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZmLabel {
                    text: root.group.countText
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            ZmLabel {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.group.sizeText
                textStyle: Zm.theme.bodySmall
                font.weight: Font.Bold
            }
        }
        Repeater {
            model: root.group.rows
            delegate: Item {
                id: row
                required property leftoverRowView modelData
                readonly property bool kept: modelData.keptText !== ""
                width: column.width
                height: kept ? 44 : 28
                activeFocusOnTab: true
                Accessible.role: Accessible.CheckBox
                Accessible.name: kept ? modelData.shownPath + ", " + modelData.keptText
                                      : modelData.shownPath
                Accessible.checked: modelData.ticked
                Accessible.onPressAction: Apps.togglePath(modelData.path)
                Keys.onSpacePressed: Apps.togglePath(modelData.path)
                TarvoFocusRing { visible: row.activeFocus; target: row }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.kept
                    onClicked: Apps.togglePath(row.modelData.path)
                }
                Item {
                    id: line
                    width: parent.width
                    height: 28
                    TarvoCheckbox {
                        id: box
                        x: 26
                        size: 16
                        enabled: !row.kept
                        checked: row.modelData.ticked
                        semanticLabel: row.modelData.shownPath
                        activeFocusOnTab: false
                        anchors.verticalCenter: parent.verticalCenter
                        onToggled: Apps.togglePath(row.modelData.path)
                    }
                    ZmIcon {
                        id: risk
                        anchors.left: box.right
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.risk > 0
                        width: visible ? 14 : 0
                        glyph: row.modelData.riskIcon
                        size: 14
                        color: row.modelData.risk > 1 ? Zm.theme.statusCritical : Zm.theme.statusWarning
                    }
                    TarvoElidedLabel {
                        anchors.left: risk.right
                        anchors.leftMargin: 6
                        anchors.right: size.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.shownPath
                        textStyle: Zm.theme.labelSmall
                        font.family: ZmFonts.mono
                        elide: Text.ElideMiddle
                    }
                    ZmLabel {
                        id: size
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.sizeText
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                    }
                }
                TarvoElidedLabel {
                    objectName: "apps.sheet.kept"
                    visible: row.kept
                    anchors.top: line.bottom
                    anchors.left: parent.left
                    anchors.leftMargin: 48
                    anchors.right: parent.right
                    text: row.modelData.keptText
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.statusWarning
                    elide: Text.ElideMiddle
                }
            }
        }
    }
}
