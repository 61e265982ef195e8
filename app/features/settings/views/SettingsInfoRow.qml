import QtQuick
import ZmKit
import App

// A settings row that states a value: title and description on the left, the value on the
// right in monospaced type, selectable, at most 320 wide; a longer value (a deep folder)
// goes on over more lines rather than being cut, each line ending after a "/" of the path
// (or a blank), never inside a name. The lines are laid out by character count, which the
// monospaced face makes exact; the breaks are the drawing's only: a copy, the primary
// selection and the screen reader's text hold the value in one piece.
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
    FontMetrics {
        id: metrics
        font: value.font
    }
    TextEdit {
        id: value
        objectName: "settings." + root.row.key + ".value"
        // The characters one line of the widest value takes.
        readonly property int columns: Math.max(1, Math.floor(
            Math.min(320, root.width / 2) / Math.max(1, metrics.advanceWidth("0"))))
        anchors.right: parent.right
        // Level with the texts; a value of several lines starts with the title, inside the row.
        y: texts.y + Math.max(0, (texts.height - height) / 2)
        width: Math.min(320, Math.max(40, implicitWidth), root.width / 2)
        readOnly: true
        selectByMouse: true
        // Only a character wider than the others (a CJK name) can still overrun a line.
        wrapMode: TextEdit.WrapAnywhere
        horizontalAlignment: TextEdit.AlignRight
        text: TarvoFormat.onLinesAfterSlashes(root.row.value, columns)
        color: Zm.theme.textSecondary
        selectionColor: Zm.theme.primaryColor
        font.family: ZmFonts.mono
        font.pixelSize: 12
        Keys.onPressed: (event) => {
            if (event.matches(StandardKey.Copy) && whole.copy())
                event.accepted = true
        }
        // The item below speaks for it: this text holds the breaks of its lines.
        Accessible.ignored: true
        UnbrokenSelection {
            id: whole
            target: value
        }
    }
    Item {
        objectName: "settings." + root.row.key + ".valueText"
        anchors.fill: value
        Accessible.role: Accessible.StaticText
        Accessible.name: root.row.title + ": " + root.row.value
    }
}
