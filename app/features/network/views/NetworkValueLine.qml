import QtQuick
import ZmKit
import App

// A label in a fixed-width column and its value in the monospaced type, one line, cut
// with an ellipsis (or wrapping with `wrap`).
Item {
    id: root
    objectName: "network.valueLine"
    property string label: ""
    property string value: ""
    property real labelWidth: 110
    property bool wrap: false
    // The width the label needs to show whole.
    readonly property real labelNeed: labelText.implicitWidth
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    ZmLabel {
        id: labelText
        width: root.labelWidth
        text: root.label
        textStyle: Zm.theme.labelMedium
        color: Zm.theme.textSecondary
        elide: Text.ElideRight
    }
    ZmLabel {
        id: valueText
        x: root.labelWidth + 8
        width: parent.width - x
        text: root.value
        font.family: ZmFonts.mono
        font.pixelSize: 12
        color: Zm.theme.textPrimary
        elide: root.wrap ? Text.ElideNone : Text.ElideRight
        wrapMode: root.wrap ? Text.WrapAnywhere : Text.NoWrap
    }
}
