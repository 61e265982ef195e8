import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The uninstall sheet: the confirmation with the leftovers by category and the bottom
// bar, the uninstalling card, or the outcome card.
Rectangle {
    id: root
    objectName: "apps.sheet"
    readonly property uninstallSheetView view: Apps.sheet
    radius: 10
    color: Zm.theme.cardColor
    border.color: Zm.theme.borderColor
    border.width: 1

    SheetOutcomeCard {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, root.view.mode === "uninstalling" ? 400 : 420)
        visible: root.view.mode !== "confirm"
        view: root.view
    }
    Item {
        anchors.fill: parent
        anchors.margins: 16
        visible: root.view.mode === "confirm"

        AppAlert {
            id: runningAlert
            objectName: "apps.sheet.running"
            width: parent.width
            visible: root.view.running
            height: visible ? implicitHeight : 0
            tone: "warning"
            message: root.view.runningText
            actions: [
                TarvoButton {
                    objectName: "apps.sheet.checkAgain"
                    kind: "text"
                    text: root.view.checkAgainLabel
                    onClicked: Apps.checkAgain()
                }
            ]
        }
        Item {
            id: heading
            anchors.top: runningAlert.bottom
            anchors.topMargin: root.view.running ? 12 : 0
            width: parent.width
            height: titles.height
            TarvoIconButton {
                id: back
                objectName: "apps.sheet.back"
                icon: ZmGlyph.ArrowLeft
                tooltip: root.view.backLabel
                Accessible.role: Accessible.Button
                Accessible.name: root.view.backLabel
                Accessible.onPressAction: Apps.closeSheet()
                onClicked: Apps.closeSheet()
            }
            Column {
                id: titles
                anchors.left: back.right
                anchors.leftMargin: 8
                anchors.right: total.left
                anchors.rightMargin: 8
                spacing: 2
                ZmLabel {
                    width: parent.width
                    text: root.view.title
                    textStyle: Zm.theme.titleMedium
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                }
                ZmLabel {
                    width: parent.width
                    text: root.view.bundleId
                    textStyle: Zm.theme.labelSmall
                    color: Zm.theme.textSecondary
                    elide: Text.ElideRight
                }
                Row {
                    visible: root.view.planText !== ""
                    width: parent.width
                    spacing: 6
                    ZmIcon {
                        visible: root.view.planWarning
                        glyph: ZmGlyph.AlertTriangle
                        size: 14
                        color: Zm.theme.statusWarning
                    }
                    ZmLabel {
                        objectName: "apps.sheet.plan"
                        width: parent.width - (root.view.planWarning ? 20 : 0)
                        text: root.view.planText
                        textStyle: Zm.theme.labelSmall
                        wrapMode: Text.WordWrap
                    }
                }
                ZmLabel {
                    objectName: "apps.sheet.command"
                    visible: root.view.planCommand !== ""
                    width: parent.width
                    text: root.view.planCommand
                    textStyle: Zm.theme.labelSmall
                    font.family: ZmFonts.mono
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            ZmLabel {
                id: total
                anchors.right: parent.right
                text: root.view.totalText
                textStyle: Zm.theme.titleSmall
                font.weight: Font.Bold
            }
        }
        TarvoEmptyState {
            objectName: "apps.sheet.empty"
            anchors.top: heading.bottom
            anchors.bottom: bar.top
            width: parent.width
            visible: root.view.showEmpty
            icon: root.view.emptyIcon
            title: root.view.emptyTitle
            message: root.view.emptyBody
        }
        ListView {
            id: groups
            objectName: "apps.sheet.groups"
            anchors.top: heading.bottom
            anchors.topMargin: 12
            anchors.bottom: bar.top
            anchors.bottomMargin: 12
            width: parent.width
            visible: !root.view.showEmpty
            clip: true
            spacing: 10
            model: root.view.groups
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ZmScrollBar {}
            delegate: LeftoverGroupCard {
                required property leftoverGroupView modelData
                width: groups.width
                group: modelData
            }
        }
        SheetBottomBar {
            id: bar
            anchors.bottom: parent.bottom
            width: parent.width
            view: root.view
        }
    }
}
