import QtQuick
import ZmKit
import App

// The threats of a result that were not ignored, quarantined or deleted, one card each.
Column {
    id: root
    objectName: "security.malware.threats"
    required property malwareTabView view
    spacing: 8

    Repeater {
        model: root.view.threats
        delegate: ThreatRow {
            required property threatRowView modelData
            width: root.width
            threat: modelData
            view: root.view
            onDeleteAsked: {
                Security.prepareThreatDelete(threat.path)
                deleteDialog.open()
            }
        }
    }
    ThreatDeleteDialog { id: deleteDialog }
}
