import QtQuick
import ZmKit
import App

// A heading inside a settings panel: 24 px of space above it, 8 below.
Item {
    id: root
    property string title: ""
    implicitHeight: 24 + label.implicitHeight + 8

    ZmLabel {
        id: label
        y: 24
        width: parent.width
        text: root.title
        textStyle: Zm.theme.titleMedium
        font.weight: Font.Bold
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
