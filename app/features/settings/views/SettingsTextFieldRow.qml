import QtQuick
import ZmKit
import App

// A settings row with a one-line field that stores its text when submitted (Return). While
// the field does not hold the focus it shows the stored value, so a text typed but not
// submitted gives way to it.
Item {
    id: root
    property settingsRow row
    signal submitted(string text)

    implicitHeight: Math.max(label.implicitHeight, field.height) + 20
    ZmLabel {
        id: label
        anchors.verticalCenter: field.verticalCenter
        width: parent.width - field.width - 24
        text: root.row.title
        textStyle: Zm.theme.bodyMedium
        color: Zm.theme.textPrimary
        wrapMode: Text.Wrap
    }
    TarvoTextField {
        id: field
        objectName: "settings." + root.row.key + ".field"
        anchors.right: parent.right
        y: 10
        width: 200
        placeholderText: root.row.hint
        Accessible.name: root.row.semantics
        onAccepted: root.submitted(text)
    }
    Binding {
        target: field
        property: "text"
        value: root.row.value
        when: !field.activeFocus
        restoreMode: Binding.RestoreNone
    }
}
