import QtQuick
import ZmKit
import App

// Below the window's title bar, onboarding included: settings cannot be saved, with the file
// that cannot be written. Takes no space while settings are saved or once it was dismissed.
Rectangle {
    id: root
    objectName: "unsaved-settings-bar"
    readonly property color tone: Zm.theme.statusWarning
    visible: Shell.unsavedText !== ""
    implicitHeight: visible ? Math.max(48, body.implicitHeight + 20) : 0
    color: Zm.theme.baseColor
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Shell.unsavedTitle + ". " + Shell.unsavedText

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(root.tone.r, root.tone.g, root.tone.b, 0.14)
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Zm.theme.surfaces.line
    }
    ZmIcon {
        id: glyph
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        glyph: ZmGlyph.AlertTriangle
        size: 18
        color: root.tone
    }
    Column {
        id: body
        anchors.left: glyph.right
        anchors.leftMargin: 12
        anchors.right: close.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZmLabel {
            objectName: "unsaved-settings-title"
            width: parent.width
            textStyle: Zm.theme.labelLarge
            color: Zm.theme.textPrimary
            text: Shell.unsavedTitle
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            objectName: "unsaved-settings-text"
            width: parent.width
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
            text: Shell.unsavedText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    TarvoButton {
        id: close
        objectName: "unsaved-settings-close"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        kind: "text"
        text: Shell.unsavedCloseLabel
        onClicked: Shell.closeUnsavedNotice()
    }
}
