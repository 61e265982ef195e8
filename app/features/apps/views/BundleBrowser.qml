import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The bundle's folders: up, the breadcrumbs and Open in the file manager, the items of the
// folder shown and the footer with their number and the folder.
Item {
    id: root
    objectName: "apps.contents.bundle"
    property packageDialogView view

    Item {
        id: tools
        width: parent.width
        height: 32
        TarvoIconButton {
            id: up
            objectName: "apps.contents.up"
            visible: root.view.canGoUp
            width: visible ? 28 : 0
            anchors.verticalCenter: parent.verticalCenter
            icon: ZmGlyph.ArrowUp
            tooltip: root.view.upLabel
            Accessible.role: Accessible.Button
            Accessible.name: root.view.upLabel
            Accessible.onPressAction: Apps.contentsUp()
            onClicked: Apps.contentsUp()
        }
        Flickable {
            anchors.left: up.right
            anchors.leftMargin: 6
            anchors.right: openFolder.left
            anchors.rightMargin: 6
            height: parent.height
            contentWidth: crumbs.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: crumbs
                height: parent.height
                spacing: 4
                Repeater {
                    model: root.view.crumbs
                    delegate: Row {
                        id: crumb
                        required property string modelData
                        required property int index
                        readonly property bool last: index === root.view.crumbs.length - 1
                        spacing: 4
                        anchors.verticalCenter: parent.verticalCenter
                        ZmIcon {
                            visible: crumb.index > 0
                            glyph: ZmGlyph.ChevronRight
                            size: 12
                            color: Zm.theme.textSecondary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ZmLabel {
                            objectName: "apps.contents.crumb." + crumb.index
                            text: modelData
                            textStyle: Zm.theme.bodySmall
                            font.weight: crumb.last ? Font.Bold : Font.Normal
                            color: crumb.last ? Zm.theme.textPrimary : Zm.theme.textSecondary
                            Accessible.role: crumb.last ? Accessible.StaticText : Accessible.Link
                            Accessible.onPressAction: if (!crumb.last) Apps.contentsCrumb(crumb.index)
                            MouseArea {
                                anchors.fill: parent
                                enabled: !crumb.last
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: Apps.contentsCrumb(crumb.index)
                            }
                        }
                    }
                }
            }
        }
        TarvoIconButton {
            id: openFolder
            objectName: "apps.contents.openFolder"
            visible: root.view.canOpenFolder
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: ZmGlyph.ExternalLink
            tooltip: root.view.openFolderLabel
            Accessible.role: Accessible.Button
            Accessible.name: root.view.openFolderLabel
            Accessible.onPressAction: Apps.contentsOpenFolder()
            onClicked: Apps.contentsOpenFolder()
        }
    }
    Item {
        id: content
        anchors.top: tools.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        width: parent.width
        TarvoSpinner {
            anchors.centerIn: parent
            visible: root.view.mode === "loading"
        }
        Column {
            anchors.centerIn: parent
            visible: root.view.mode === "error" || root.view.mode === "empty"
            spacing: 8
            ZmIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: root.view.mode === "error" ? ZmGlyph.AlertOctagon : ZmGlyph.Folder
                size: 24
                color: root.view.mode === "error" ? Zm.theme.statusCritical : Zm.theme.textSecondary
            }
            ZmLabel {
                objectName: "apps.contents.message"
                text: root.view.message
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
        }
        ListView {
            id: entries
            objectName: "apps.contents.entries"
            anchors.fill: parent
            visible: root.view.mode === "list"
            clip: true
            model: root.view.rows
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            delegate: Item {
                id: entry
                required property fileRowView modelData
                width: entries.width
                height: 36
                activeFocusOnTab: true
                Accessible.role: Accessible.Row
                Accessible.name: modelData.name
                Accessible.onPressAction: if (modelData.folder) Apps.contentsEnter(modelData.path, modelData.name)
                Keys.onReturnPressed: if (modelData.folder) Apps.contentsEnter(modelData.path, modelData.name)
                // On the entry itself, so the pointer over its name or its button still counts.
                HoverHandler { id: entryHover }
                TarvoFocusRing { visible: entry.activeFocus; target: entry }
                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: entryHover.hovered ? Zm.theme.hoverOverlay : "transparent"
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: entry.modelData.folder ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: if (entry.modelData.folder) Apps.contentsEnter(entry.modelData.path, entry.modelData.name)
                }
                ZmIcon {
                    id: kind
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: entry.modelData.icon
                    size: 16
                    color: Zm.theme.textSecondary
                }
                ZmLabel {
                    anchors.left: kind.right
                    anchors.leftMargin: 10
                    anchors.right: trailing.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.name
                    textStyle: Zm.theme.bodySmall
                    elide: Text.ElideRight
                }
                Row {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    ZmLabel {
                        visible: !entry.modelData.folder
                        text: entry.modelData.sizeText
                        textStyle: Zm.theme.labelSmall
                        color: Zm.theme.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    ZmIcon {
                        visible: entry.modelData.folder && !entryHover.hovered
                        glyph: ZmGlyph.ChevronRight
                        size: 14
                        color: Zm.theme.textSecondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TarvoIconButton {
                        opacity: entryHover.hovered || entry.activeFocus ? 1 : 0
                        icon: ZmGlyph.Folder
                        tooltip: root.view.revealLabel
                        Accessible.role: Accessible.Button
                        Accessible.name: root.view.revealLabel
                        Accessible.onPressAction: Apps.contentsReveal(entry.modelData.path)
                        onClicked: Apps.contentsReveal(entry.modelData.path)
                        Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(80) } }
                    }
                }
            }
        }
    }
    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.view.showFooter ? 26 : 0
        visible: root.view.showFooter
        ZmLabel {
            id: count
            objectName: "apps.contents.count"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.footerCount
            textStyle: Zm.theme.labelSmall
            color: Zm.theme.textSecondary
        }
        TarvoElidedLabel {
            anchors.left: count.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.view.footerPath
            textStyle: Zm.theme.labelSmall
            color: Zm.theme.textSecondary
            elide: Text.ElideMiddle
        }
    }
}
