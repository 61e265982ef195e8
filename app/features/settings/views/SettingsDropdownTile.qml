import QtQuick
import ZmKit
import App

// A settings row with a drop-down of the row's choices; it asks with `chosen(value)`.
Item {
    id: root
    property settingsRow row
    signal chosen(string value)

    implicitHeight: Math.max(texts.implicitHeight, control.height) + 20
    SettingsRowTexts {
        id: texts
        y: 10
        width: parent.width - control.width - 24
        title: root.row.title
        description: root.row.description
    }
    TarvoDropdown {
        id: control
        objectName: "settings." + root.row.key + ".dropdown"
        width: 200
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        items: root.row.choices
        value: root.row.chosen
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.row.title
        onChosen: (value) => root.chosen(value)
    }
}
