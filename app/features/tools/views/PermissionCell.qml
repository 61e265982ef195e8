import QtQuick
import ZmKit
import App

// One permission toggle: a tick and the letter of its column, washed while the bit is set.
Item {
    id: root
    objectName: "tools.perms.bit." + cell.bit
    property permissionCellView cell
    signal toggled()

    width: 64
    height: 30
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: cell.set
    Accessible.name: cell.name
    Accessible.onPressAction: root.toggled()
    Keys.onPressed: (event) => {
        if (TarvoControls.activates(event.key, false)) {
            if (!event.isAutoRepeat) root.toggled()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.cell.set ? Zm.theme.selectedWash : hover.hovered ? Zm.theme.hoverOverlay : "transparent"
        border.width: 1
        border.color: Zm.theme.dividerColor
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.toggled() }
    Row {
        anchors.centerIn: parent
        spacing: 6
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.cell.set ? ZmGlyph.CheckCircle2 : ZmGlyph.Circle
            size: 14
            color: root.cell.set ? Zm.theme.primaryColor : Zm.theme.textSecondary
        }
        ZmLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.cell.letter
            font.family: ZmFonts.mono
            textStyle: Zm.theme.bodyMedium
            Accessible.ignored: true
        }
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 4 }
}
