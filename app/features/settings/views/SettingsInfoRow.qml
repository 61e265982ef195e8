import QtQuick
import ZmKit
import App

// A settings row that states a value: title and description on the left, the value on the
// right in monospaced type, selectable, at most 320 wide; a longer value (a deep folder)
// goes on over more lines rather than being cut, each line ending after a "/" of the path
// (or a blank), never inside a name.
Item {
    id: root
    property settingsRow row

    implicitHeight: Math.max(texts.implicitHeight, value.implicitHeight) + 20
    SettingsRowTexts {
        id: texts
        y: 10
        width: parent.width - value.width - 24
        title: root.row.title
        description: root.row.description
    }
    TextEdit {
        id: value
        objectName: "settings." + root.row.key + ".value"
        anchors.right: parent.right
        anchors.verticalCenter: texts.verticalCenter
        width: Math.min(320, Math.max(40, implicitWidth), root.width / 2)
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignRight
        text: root.row.value
        color: Zm.theme.textSecondary
        selectionColor: Zm.theme.primaryColor
        font.family: ZmFonts.mono
        font.pixelSize: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: root.row.title + ": " + text
    }
}
