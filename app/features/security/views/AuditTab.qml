import QtQuick
import ZmKit
import App

// The audit tab: running, failed, not yet run, or the result.
Item {
    id: root
    objectName: "security.audit"
    readonly property auditTabView view: Security.audit

    AuditRunningView {
        anchors.fill: parent
        visible: root.view.mode === "running"
        view: root.view
    }
    AuditFailedView {
        anchors.fill: parent
        visible: root.view.mode === "failed"
        view: root.view
    }
    AuditEmptyView {
        anchors.fill: parent
        visible: root.view.mode === "empty"
        view: root.view
    }
    AuditResultView {
        anchors.fill: parent
        visible: root.view.mode === "result"
        view: root.view
    }
}
