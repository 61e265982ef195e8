import QtQuick
import ZmKit
import App

// A settings row with a switch: it asks with `toggled(on)`; the row's `on` shows the value.
// A disabled row is drawn at 45 % and takes no input.
Item {
    id: root
    property settingsRow row
    signal toggled(bool on)

    implicitHeight: Math.max(texts.implicitHeight, control.height) + 16 + 4
    opacity: row.enabled ? 1 : 0.45
    enabled: row.enabled

    SettingsRowTexts {
        id: texts
        x: root.row.indent
        y: 10
        width: parent.width - root.row.indent - control.width - 24
        title: root.row.title
        description: root.row.description
    }
    TarvoSwitch {
        id: control
        objectName: "settings." + root.row.key + ".switch"
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        value: root.row.on
        Accessible.name: root.row.title
        Accessible.description: root.row.description
        onToggled: (newValue) => root.toggled(newValue)
    }
}
