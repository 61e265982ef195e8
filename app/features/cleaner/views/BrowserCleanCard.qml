import QtQuick
import ZmKit
import App

// One browser: a header that toggles all of its data, a warning while it is open, then one
// row per kind of data.
AppCard {
    id: root
    property browserCardView card
    readonly property var s: Zm.theme.surfaces
    objectName: card.key
    padding: 0
    selected: card.anySelected
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        Item {
            id: header
            objectName: root.card.key + ".header"
            width: parent.width
            height: 60
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: root.card.name + ", " + root.card.subtitle
            Accessible.checkable: true
            Accessible.checked: root.card.allSelected
            Accessible.onPressAction: Cleaner.browsers.toggleBrowser(root.card.browser)
            Keys.onSpacePressed: Cleaner.browsers.toggleBrowser(root.card.browser)
            Keys.onReturnPressed: Cleaner.browsers.toggleBrowser(root.card.browser)
            HoverWidget {
                anchors.fill: parent
                radius: DesktopTokens.borderRadiusSm
                onTapped: Cleaner.browsers.toggleBrowser(root.card.browser)
            }
            Rectangle {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                radius: 8
                color: Qt.alpha(root.s.ink, Zm.theme.isDark ? 0.06 : 0.04)
                ZmIcon { anchors.centerIn: parent; glyph: root.card.icon; size: 18; color: Zm.theme.textSecondary }
            }
            Column {
                x: 58
                width: parent.width - 58 - 48
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZmLabel {
                    width: parent.width
                    text: root.card.name
                    textStyle: Zm.theme.titleSmall
                    font.bold: true
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                ZmLabel {
                    objectName: root.card.key + ".subtitle"
                    width: parent.width
                    text: root.card.subtitle
                    textStyle: Zm.theme.bodySmall
                    color: root.s.inkMuted
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
            }
            TarvoCheckbox {
                objectName: root.card.key + ".check"
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                checked: root.card.allSelected
                partial: root.card.anySelected && !root.card.allSelected
                semanticLabel: root.card.name
                onToggled: Cleaner.browsers.toggleBrowser(root.card.browser)
            }
            TarvoFocusRing { visible: header.activeFocus; target: header; cornerRadius: 8 }
        }
        AppAlert {
            visible: root.card.openText !== ""
            x: 14
            width: parent.width - 28
            tone: "warning"
            message: root.card.openText
        }
        Rectangle { width: parent.width; height: 1; color: Zm.theme.dividerColor }
        Repeater {
            model: root.card.rows
            delegate: Column {
                required property browserRowView modelData
                required property int index
                width: column.width
                Rectangle {
                    visible: index > 0
                    width: parent.width
                    height: 1
                    color: Zm.theme.dividerColor
                    opacity: 0.5
                }
                BrowserDataRow { width: parent.width; row: modelData }
            }
        }
    }
}
