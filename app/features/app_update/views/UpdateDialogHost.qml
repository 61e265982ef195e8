import QtQuick
import ZmKit
import App

// Opens the update dialogs that the update asks for (from the bar, the settings card or
// another dialog), each over the whole window, and lets each go when it closes.
Item {
    id: root
    objectName: "update-dialog-host"
    readonly property var dialogs: ({ check: checkDialog, details: detailsDialog, download: downloadDialog })
    // The dialog opened last, while it is open (tests and screenshots look at it).
    property var current: null

    function open(kind) {
        const dialog = root.dialogs[kind].createObject(root)
        dialog.finished.connect(() => {
            if (root.current === dialog) root.current = null
            dialog.destroy()
        })
        root.current = dialog
        dialog.open()
    }

    Connections {
        target: AppUpdate
        function onDialogRequested(kind) { root.open(kind) }
    }
    Component { id: checkDialog; UpdateCheckDialog {} }
    Component { id: detailsDialog; UpdateDetailsDialog {} }
    Component { id: downloadDialog; UpdateDownloadDialog {} }
}
