import QtQuick
import ZmKit
import App

// A panel made of rows: General, Scanning, Security, Network or Advanced.
SettingsScroll {
    id: root
    objectName: "settings.rows"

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
