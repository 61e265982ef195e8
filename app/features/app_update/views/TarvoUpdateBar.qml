import QtQuick
import ZmKit
import App

// The application update bar in the shell's top bars: what the update offers now (a new
// release, a download under way, a saved installer or a failure) with its buttons. Takes no
// space while there is nothing to offer.
Rectangle {
    id: root
    objectName: "update-bar"
    readonly property var view: AppUpdate.bar
    readonly property color tone: view.alarming ? Zm.theme.statusCritical : Zm.theme.statusInfo
    visible: view.shown
    implicitHeight: visible ? Math.max(48, body.implicitHeight + 20) : 0
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: view.title

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.surfaces.line
    }
    ZmIcon {
        id: glyph
        objectName: "update-bar-icon"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.view.icon
        size: 18
        color: root.tone
    }
    Column {
        id: body
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: actions.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZmLabel {
            objectName: "update-bar-title"
            width: parent.width
            textStyle: Zm.theme.labelLarge
            color: Zm.theme.textPrimary
            text: root.view.title
            elide: Text.ElideRight
        }
        ZmLabel {
            objectName: "update-bar-message"
            width: parent.width
            visible: text !== ""
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            text: root.view.message
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        UpdateProgressLine {
            width: parent.width
            visible: root.view.showsProgress
            progress: root.view.progress
            percentText: root.view.percentText
        }
    }
    UpdateActionRow {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        model: AppUpdate.barActions
        onTriggered: (key) => AppUpdate.act(key)
    }
}
