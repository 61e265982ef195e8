import QtQuick
import ZmKit
import App

// One background application: name, memory and CPU, the badges, the running time and the
// Activate and Quit actions (the quit menu asks nothing more).
AppCard {
    id: root
    objectName: "monitor.background.card." + app.pid
    property backgroundAppCardView app
    property backgroundAppsView view
    surface: "surface"
    emphasis: "standard"
    // The grid gives the size; the content is laid out inside it.
    implicitWidth: 0
    implicitHeight: 0

    Column {
        width: parent.width
        spacing: 6
        Row {
            width: parent.width
            spacing: 8
            ZmIcon {
                glyph: ZmGlyph.AppWindow
                size: 16
                color: Zm.theme.textSecondary
                anchors.verticalCenter: parent.verticalCenter
            }
            ZmLabel {
                width: parent.width - 24
                text: root.app.name
                textStyle: Zm.theme.bodyMedium
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            ZmLabel {
                text: root.app.figures
                font.family: ZmFonts.mono
                font.pixelSize: 11
                color: Zm.theme.textSecondary
            }
            AppBadge {
                visible: root.app.highMemory
                label: root.view.highMemoryText
                tone: "warning"
            }
        }
        ZmLabel {
            width: parent.width
            text: root.app.runningFor
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            elide: Text.ElideRight
        }
        ZmLabel {
            width: parent.width
            visible: root.app.hidden
            text: root.view.hiddenText
            textStyle: Zm.theme.labelSmall
            color: Zm.theme.textSecondary
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 8
        TarvoButton {
            objectName: "monitor.background.activate." + root.app.pid
            visible: root.app.canActivate
            kind: "secondary"
            text: root.view.activate
            onClicked: Monitor.activateBackgroundApp(root.app.pid)
        }
        Item {
            width: quitButton.implicitWidth
            height: quitButton.implicitHeight
            TarvoButton {
                id: quitButton
                objectName: "monitor.background.quit." + root.app.pid
                kind: "text"
                icon: ZmGlyph.LogOut
                text: root.view.quit
                onClicked: quitMenu.open()
                Accessible.role: Accessible.ButtonMenu
                Accessible.name: root.view.quit
                Accessible.description: root.view.quitTooltip
                Accessible.onPressAction: quitMenu.open()
                HoverHandler { id: hover }
                ZmToolTip { visible: hover.hovered && !quitMenu.visible; text: root.view.quitTooltip }
            }
            TarvoMenu {
                id: quitMenu
                y: quitButton.height + 4
                items: [
                    { label: root.view.quit, icon: ZmGlyph.LogOut },
                    { label: root.view.forceQuit, icon: ZmGlyph.Skull, critical: true }
                ]
                onChosen: (index) => Monitor.quitBackgroundApp(root.app.pid, index === 1)
            }
        }
    }
}
