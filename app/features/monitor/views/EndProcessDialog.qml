import QtQuick
import ZmKit
import App

// Asks before a process is ended; closes with true only through the confirming button.
MonitorConfirmDialog {
    id: root
    objectName: "monitor.processes.confirm"
    property endProcessDialogView view
    title: view.title
    body: view.body
    cancelLabel: view.cancel
    confirmLabel: view.confirm
    destructive: view.destructive
}
