import QtQuick
import ZmKit
import App

// A settings row with a whole-number slider and its value beside it; every movement asks
// with `moved(value)` and the stored value comes back through the row.
Item {
    id: root
    property settingsRow row
    signal moved(real value)

    implicitHeight: Math.max(label.implicitHeight, slider.height) + 20
    ZmLabel {
        id: label
        anchors.verticalCenter: slider.verticalCenter
        width: parent.width - slider.width - valueText.width - 36
        text: root.row.title
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
    }
    TarvoSlider {
        id: slider
        objectName: "settings." + root.row.key + ".slider"
        anchors.right: valueText.left
        anchors.rightMargin: 12
        y: 10
        width: 200
        from: root.row.minimum
        to: root.row.maximum
        stepSize: 1
        value: root.row.number
        label: root.row.title
        valueText: root.row.semantics
        onMoved: (newValue) => root.moved(newValue)
    }
    ZmLabel {
        id: valueText
        objectName: "settings." + root.row.key + ".value"
        anchors.right: parent.right
        anchors.verticalCenter: slider.verticalCenter
        width: 36
        horizontalAlignment: Text.AlignRight
        text: root.row.value
        font.family: ZmFonts.mono
        font.pixelSize: 12
        color: Zm.theme.textSecondary
        Accessible.ignored: true
    }
}
