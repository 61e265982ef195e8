import QtQuick
import ZmKit
import App

// A panel made of rows: General, Scanning, Security, Network or Advanced. Another section
// opens at its top, not where the last one was scrolled to.
SettingsScroll {
    id: root
    objectName: "settings.rows"
    readonly property string section: Settings.sectionKey
    onSectionChanged: contentY = 0

    Repeater {
        model: Settings.rows
        delegate: SettingsRowItem {
            width: root.columnWidth
        }
    }
    SettingsResetDialog { id: resetDialog }
    Connections {
        target: Settings
        function onResetAsked() { resetDialog.open() }
    }
}
