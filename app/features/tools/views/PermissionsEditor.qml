import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The editor of one item: its card, the grid of nine toggles, the octal and symbolic
// forms, owner and group, and the apply footer while the mode differs from the item's.
Item {
    id: root
    objectName: "tools.perms.editor"
    property var tool
    property permissionsToolView view

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: footer.visible ? footer.top : parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}
        Column {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 12
            AppCard {
                objectName: "tools.perms.item"
                width: parent.width
                implicitHeight: itemColumn.implicitHeight + 24
                Column {
                    id: itemColumn
                    width: parent.width
                    spacing: 8
                    Item {
                        width: parent.width
                        height: Math.max(36, itemTexts.implicitHeight)
                        ZmIcon {
                            id: kindIcon
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: root.view.directory ? ZmGlyph.Folder : ZmGlyph.File
                            size: 22
                            color: Zm.theme.textSecondary
                        }
                        Column {
                            id: itemTexts
                            anchors.left: kindIcon.right
                            anchors.leftMargin: 10
                            anchors.right: kind.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            ZmLabel {
                                objectName: "tools.perms.name"
                                width: parent.width
                                text: root.view.name
                                textStyle: Zm.theme.bodyMedium
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            ZmLabel {
                                width: parent.width
                                text: root.view.path
                                textStyle: Zm.theme.bodySmall
                                font.family: ZmFonts.mono
                                color: Zm.theme.textSecondary
                                elide: Text.ElideMiddle
                            }
                            ZmLabel {
                                objectName: "tools.perms.link"
                                width: parent.width
                                visible: root.view.linkNote !== ""
                                text: root.view.linkNote
                                textStyle: Zm.theme.bodySmall
                                color: Zm.theme.textSecondary
                                elide: Text.ElideMiddle
                            }
                        }
                        AppBadge {
                            id: kind
                            objectName: "tools.perms.kind"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            label: root.view.kindBadge
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        PermInfoChip { glyph: ZmGlyph.HardDrive; label: root.view.sizeLabel; value: root.view.size }
                        PermInfoChip { glyph: ZmGlyph.Clock; label: root.view.modifiedLabel; value: root.view.modified }
                    }
                }
            }
            PermissionGrid {
                width: parent.width
                view: root.view
                onToggled: (bit) => root.tool.toggleBit(bit)
            }
            Row {
                width: parent.width
                spacing: 16
                Column {
                    width: (parent.width - 16) / 3
                    spacing: 4
                    ZmLabel {
                        text: root.view.octalLabel
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                    }
                    TarvoTextField {
                        id: octal
                        objectName: "tools.perms.octal"
                        width: parent.width
                        horizontalAlignment: TextInput.AlignHCenter
                        font.family: ZmFonts.mono
                        font.weight: Font.Bold
                        maximumLength: 4
                        validator: RegularExpressionValidator { regularExpression: /[0-7]{0,4}/ }
                        Accessible.name: root.view.octalLabel
                        onAccepted: root.tool.submitOctal(text)
                        // Typing is left alone; without the focus the field shows the mode.
                        Binding on text {
                            when: !octal.activeFocus
                            value: root.view.octal
                            restoreMode: Binding.RestoreNone
                        }
                    }
                }
                Column {
                    width: (parent.width - 16) * 2 / 3
                    spacing: 4
                    ZmLabel {
                        text: root.view.symbolicLabel
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                    }
                    TextEdit {
                        objectName: "tools.perms.symbolic"
                        width: parent.width
                        height: octal.height
                        verticalAlignment: TextEdit.AlignVCenter
                        readOnly: true
                        selectByMouse: true
                        text: root.view.symbolic
                        font.family: ZmFonts.mono
                        font.pixelSize: 16
                        color: Zm.theme.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: root.view.symbolicLabel + " " + text
                    }
                }
            }
            Flow {
                objectName: "tools.perms.ownerGroup"
                visible: root.view.owner !== "" || root.view.group !== ""
                width: parent.width
                spacing: 16
                PermInfoChip { visible: root.view.owner !== ""; glyph: ZmGlyph.User; label: root.view.ownerLabel; value: root.view.owner }
                PermInfoChip { visible: root.view.group !== ""; glyph: ZmGlyph.Contact; label: root.view.groupLabel; value: root.view.group }
            }
        }
    }
    Rectangle {
        id: footer
        objectName: "tools.perms.footer"
        visible: root.view.unsaved
        anchors.bottom: parent.bottom
        width: parent.width
        height: 56
        color: Zm.theme.nestedSurface
        ZmLabel {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.unsavedLabel
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16
            TarvoCheckbox {
                objectName: "tools.perms.recursive"
                visible: root.view.directory
                anchors.verticalCenter: parent.verticalCenter
                checked: root.view.recursive
                label: root.view.recursiveLabel
                onToggled: (value) => root.tool.setApplyRecursive(value)
            }
            TarvoButton {
                objectName: "tools.perms.apply"
                icon: ZmGlyph.Check
                text: root.view.applyLabel
                busy: root.view.saving
                enabled: !root.view.saving
                onClicked: root.tool.apply()
            }
        }
    }
}
