import QtQuick
import ZmKit
import App

// The application update bar in the shell's top bars: a newer release with its title,
// message and "Later". Takes no space while there is nothing to offer.
Rectangle {
    id: root
    objectName: "update-bar"
    readonly property var update: Providers.appUpdate
    readonly property color tone: update.critical ? Zm.theme.statusCritical : Zm.theme.statusInfo
    visible: update.barVisible
    implicitHeight: visible ? 44 : 0
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.surfaces.line
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - later.width - 48
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: DesktopTokens.borderRadiusSm
            color: root.tone
        }
        ZmLabel {
            objectName: "update-bar-title"
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Zm.theme.labelLarge
            color: Zm.theme.textPrimary
            text: root.update.barTitle
        }
        ZmLabel {
            objectName: "update-bar-message"
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            text: root.update.barMessage
            elide: Text.ElideRight
        }
    }
    TarvoButton {
        id: later
        objectName: "update-bar-later"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        kind: "text"
        text: root.update.laterLabel
        onClicked: root.update.postpone()
    }
}
