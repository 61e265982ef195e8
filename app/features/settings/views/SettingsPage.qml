import QtQuick
import ZmKit
import App

// The settings page: the section list on the left, the chosen section's panel beside it.
Item {
    id: root
    objectName: "page-settings"

    Column {
        id: sectionList
        objectName: "settings.sections"
        x: 8
        y: 16
        width: 220 - 16
        spacing: 2
        Accessible.role: Accessible.List
        // Rows by position: new wording updates them in place, so focus stays where it was.
        Repeater {
            model: Settings.sections.length
            delegate: TarvoNavRow {
                required property int index
                readonly property settingsSectionItem modelData: Settings.sections[index]
                objectName: "settings.section." + modelData.key
                width: sectionList.width
                icon: modelData.glyph
                label: modelData.label
                selected: modelData.selected
                onTapped: Settings.selectSection(modelData.value)
            }
        }
    }
    Rectangle {
        x: 220
        width: 1
        height: parent.height
        color: Zm.theme.dividerColor
    }
    Loader {
        objectName: "settings.panel"
        x: 221
        width: parent.width - 221
        height: parent.height
        sourceComponent: Settings.sectionKey === "account" ? accountPanel
                       : Settings.sectionKey === "about" ? aboutPanel : rowsPanel
    }
    Component { id: rowsPanel; SettingsRowsPanel {} }
    Component { id: accountPanel; AccountPanel {} }
    Component { id: aboutPanel; AboutPanel {} }
}
