import QtQuick
import ZmKit
import App

// One idle project: check box, name and kinds, path, build outputs, the last change, the
// .venv note and the size; the whole card toggles it, and is the one Tab stop and the one
// check box a screen reader meets.
AppCard {
    id: root
    property projectRowView row
    readonly property var s: Zm.theme.surfaces
    objectName: row.key
    selected: row.selected
    clickable: true
    implicitHeight: column.implicitHeight + 24
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: row.selected
    Accessible.name: row.accessibleName
    Accessible.onPressAction: Cleaner.projects.toggle(row.path)
    Keys.onSpacePressed: Cleaner.projects.toggle(row.path)
    Keys.onReturnPressed: Cleaner.projects.toggle(row.path)
    onTapped: Cleaner.projects.toggle(row.path)

    TarvoCheckbox {
        id: check
        y: 2
        size: 20
        checked: root.row.selected
        activeFocusOnTab: false
        Accessible.ignored: true
        onToggled: Cleaner.projects.toggle(root.row.path)
    }
    Column {
        id: column
        x: 32
        width: parent.width - 32 - sizeText.width - 12
        spacing: 4
        Row {
            width: parent.width
            spacing: 12
            ZmLabel {
                id: name
                width: Math.min(implicitWidth, parent.width)
                text: root.row.name
                textStyle: Zm.theme.bodyMedium
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
            ZmLabel {
                width: Math.max(0, parent.width - name.width - 12)
                text: root.row.kinds
                textStyle: Zm.theme.bodyMedium
                color: root.s.inkMuted
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
        JunkMonoLine { width: parent.width; text: root.row.path }
        JunkMonoLine { width: parent.width; size: 12; tone: root.s.ink; text: root.row.outputs }
        ZmLabel {
            objectName: root.row.key + ".lastChange"
            text: root.row.lastChange
            textStyle: Zm.theme.bodySmall
            color: root.s.inkMuted
        }
        Row {
            visible: root.row.venvNote !== ""
            spacing: 6
            ZmIcon { glyph: ZmGlyph.Info; size: 12; color: Zm.theme.statusWarning; anchors.verticalCenter: parent.verticalCenter }
            ZmLabel {
                objectName: root.row.key + ".venvNote"
                text: root.row.venvNote
                textStyle: Zm.theme.bodySmall
                color: root.s.inkMuted
            }
        }
    }
    JunkMonoLine {
        id: sizeText
        anchors.right: parent.right
        y: 2
        size: 14
        tone: root.s.ink
        font.bold: true
        text: root.row.size
    }
    TarvoFocusRing { visible: root.activeFocus; target: root; cornerRadius: 8 }
}
