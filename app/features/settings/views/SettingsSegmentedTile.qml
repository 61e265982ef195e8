import QtQuick
import ZmKit
import App

// A settings row with its title above a segmented control; it asks with `chosen(value)`.
Column {
    id: root
    property settingsRow row
    signal chosen(string value)
    spacing: 8
    topPadding: 10
    bottomPadding: 10

    ZmLabel {
        text: root.row.title
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TarvoSegmentedControl {
        objectName: "settings." + root.row.key + ".segments"
        segments: root.row.choices
        value: root.row.chosen
        Accessible.name: root.row.title
        onChosen: (value) => root.chosen(value)
    }
}
