import QtQuick
import ZmKit
import App

// One identifier: its label, the value, and while hovered a button that copies the value.
Item {
    id: root
    property usbDetailView detail
    property string copyTip: ""
    signal copied()
    height: 28

    HoverHandler { id: hover }
    ZmLabel {
        id: label
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        text: root.detail.label
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    ZmLabel {
        id: value
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - 80 - 8 - 36)
        text: root.detail.value
        textStyle: Zm.theme.labelSmall
        font.family: ZmFonts.mono
        elide: Text.ElideRight
    }
    TarvoIconButton {
        objectName: root.objectName + ".copy"
        anchors.left: value.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        opacity: hover.hovered || activeFocus ? 1 : 0
        icon: ZmGlyph.Copy
        tooltip: root.copyTip
        onClicked: root.copied()
    }
}
