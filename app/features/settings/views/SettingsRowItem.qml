import QtQuick
import ZmKit
import App

// One row of a settings panel, drawn by its kind, with its controls wired to the scope.
Item {
    id: root
    required property settingsRow row
    objectName: "settings." + row.key
    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    Loader {
        id: loader
        width: parent.width
        sourceComponent: [header, divider, toggle, dropdown, segmented, action, info, textField,
                          slider, textButton][root.row.kind]
    }
    Component { id: header; SettingsSectionHeader { title: root.row.title } }
    Component { id: divider; SettingsDivider {} }
    Component {
        id: toggle
        SettingsToggleTile {
            row: root.row
            onToggled: (on) => Settings.toggle(root.row.key, on)
        }
    }
    Component {
        id: dropdown
        SettingsDropdownTile {
            row: root.row
            onChosen: (value) => Settings.choose(root.row.key, value)
        }
    }
    Component {
        id: segmented
        SettingsSegmentedTile {
            row: root.row
            onChosen: (value) => Settings.choose(root.row.key, value)
        }
    }
    Component {
        id: action
        SettingsActionTile {
            row: root.row
            onPressed: Settings.press(root.row.key)
        }
    }
    Component { id: info; SettingsInfoRow { row: root.row } }
    Component {
        id: textField
        SettingsTextFieldRow {
            row: root.row
            onSubmitted: (text) => Settings.submitText(root.row.key, text)
        }
    }
    Component {
        id: slider
        SettingsSliderRow {
            row: root.row
            onMoved: (value) => Settings.slide(root.row.key, value)
        }
    }
    Component {
        id: textButton
        SettingsTextButtonRow {
            row: root.row
            onPressed: Settings.press(root.row.key)
        }
    }
}
