import QtQuick
import ZmKit
import App

// The end-process button: its menu offers a graceful terminate and a forced quit; the
// choice asks for confirmation before anything happens.
Item {
    id: root
    objectName: "monitor.processes.end"
    property processTabView view
    signal endRequested(bool force)
    implicitWidth: button.implicitWidth
    implicitHeight: 32

    TarvoButton {
        id: button
        anchors.fill: parent
        kind: "secondary"
        icon: ZmGlyph.OctagonX
        text: root.view.endLabel
        onClicked: menu.open()
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: root.view.endLabel
        Accessible.description: root.view.endTooltip
        Accessible.onPressAction: menu.open()
        HoverHandler { id: hover }
        ZmToolTip { visible: hover.hovered && !menu.visible; text: root.view.endTooltip }
    }
    TarvoMenu {
        id: menu
        y: root.height + 4
        items: [
            { label: root.view.terminateItem, icon: ZmGlyph.Square },
            { label: root.view.forceItem, icon: ZmGlyph.Skull, critical: true }
        ]
        onChosen: (index) => root.endRequested(index === 1)
    }
}
