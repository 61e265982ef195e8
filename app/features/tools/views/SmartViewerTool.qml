import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The SMART viewer: the title with the drive choice and the rescan, then the selected
// drive's health, figures and attribute table with a closing note.
Item {
    id: root
    objectName: "tools.smart"
    readonly property var tool: Tools.smart
    readonly property smartToolView view: tool ? tool.view : emptyView
    property smartToolView emptyView

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.scan() })

    Item {
        id: toolbar
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        Row {
            id: heading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZmIcon {
                anchors.verticalCenter: parent.verticalCenter
                glyph: ZmGlyph.HardDrive
                size: 18
                color: Zm.theme.textSecondary
            }
            ZmLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.view.title
                textStyle: Zm.theme.titleSmall
                Accessible.role: Accessible.Heading
            }
        }
        TarvoDropdown {
            objectName: "tools.smart.choice"
            anchors.left: heading.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(280, parent.width - heading.width - refresh.width - 48)
            visible: root.view.choices.length > 1
            items: root.view.choices
            value: root.view.selected
            accessibleName: root.view.title
            onChosen: (value) => root.tool.selectDrive(value)
        }
        TarvoButton {
            id: refresh
            objectName: "tools.smart.refresh"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            kind: "secondary"
            icon: ZmGlyph.RefreshCw
            busy: root.view.loading
            enabled: !root.view.loading
            text: root.view.refreshLabel
            onClicked: root.tool.scan()
        }
    }
    Rectangle {
        id: divider
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    Item {
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        ToolBusyView {
            objectName: "tools.smart.loading"
            visible: root.view.body === "loading"
            anchors.fill: parent
            text: root.view.scanningText
        }
        TarvoEmptyState {
            objectName: "tools.smart.error"
            visible: root.view.body === "error"
            anchors.fill: parent
            error: true
            message: root.view.errorText
            actions: [
                TarvoButton {
                    objectName: "tools.smart.retry"
                    kind: "secondary"
                    icon: ZmGlyph.RefreshCw
                    text: root.view.retryLabel
                    onClicked: root.tool.scan()
                }
            ]
        }
        TarvoEmptyState {
            objectName: "tools.smart.noDrive"
            visible: root.view.body === "noDrive"
            anchors.fill: parent
            icon: ZmGlyph.HardDrive
            title: root.view.noDriveText
        }
        Flickable {
            objectName: "tools.smart.drive"
            visible: root.view.body === "drive"
            anchors.fill: parent
            clip: true
            contentHeight: driveColumn.height + 40
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            Column {
                id: driveColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 18
                Row {
                    width: parent.width
                    spacing: 20
                    AppCard {
                        id: badge
                        objectName: "tools.smart.health"
                        surface: "nested"
                        implicitWidth: healthRow.implicitWidth + 2 * effectivePadding
                        implicitHeight: healthRow.implicitHeight + 2 * effectivePadding
                        Row {
                            id: healthRow
                            spacing: 8
                            ZmIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: root.view.healthIcon
                                size: 22
                                color: {
                                    const colour = TarvoFormat.driveHealthColor(Zm.theme, root.view.healthKey)
                                    return colour.a > 0 ? colour : Zm.theme.textSecondary
                                }
                            }
                            ZmLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.view.healthText
                                textStyle: Zm.theme.titleSmall
                                font.weight: Font.Bold
                            }
                        }
                    }
                    AppStatRow {
                        objectName: "tools.smart.stats"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - badge.width - 20
                        stats: root.tool ? (root.view, root.tool.stats(Zm.theme)) : []
                    }
                }
                SmartAttributeTable {
                    visible: root.view.attributes.length > 0
                    width: parent.width
                    title: root.view.attributesTitle
                    columns: root.view.columns
                    rows: root.view.attributes
                }
                AppAlert {
                    objectName: "tools.smart.note"
                    width: parent.width
                    tone: "info"
                    message: root.view.note
                }
            }
        }
    }
}
