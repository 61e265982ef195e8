import QtQuick
import ZmKit
import App

// One identifier: its label, the value, and while hovered a button that copies the value.
Item {
    id: root
    property usbDetailView detail
    property string copyTip: ""
    property real labelWidth: 80
    // The width the label needs to show whole.
    readonly property real labelNeed: label.implicitWidth
    signal copied()
    height: 28

    HoverHandler { id: hover }
    ZmLabel {
        id: label
        width: root.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        text: root.detail.label
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    TarvoElidedLabel {
        id: value
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - root.labelWidth - 8 - 36)
        text: root.detail.value
        textStyle: Zm.theme.labelSmall
        font.family: ZmFonts.mono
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
