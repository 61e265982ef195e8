import QtQuick
import ZmKit
import App

// The command to copy, in mono, with a copy button that shows a check for two seconds.
Rectangle {
    id: root
    required property auditFixDialogView view
    property bool shown: false
    property bool copied: false
    height: commandText.implicitHeight + 20
    radius: 4
    color: Zm.theme.surfaces.raised

    onShownChanged: if (!shown) { resetTimer.stop(); copied = false }

    TextEdit {
        id: commandText
        objectName: "auditFixDialog.command"
        x: 10
        y: 10
        width: parent.width - 20 - copyButton.width - 8
        text: root.view.command
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font.family: Zm.theme.mono(12, Zm.theme.surfaces.ink, 1.3).family
        font.pixelSize: 12
        color: Zm.theme.surfaces.ink
        selectionColor: Zm.theme.primaryColor
        Accessible.role: Accessible.EditableText
        Accessible.name: text
    }
    TarvoIconButton {
        id: copyButton
        objectName: "auditFixDialog.copy"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        icon: root.copied ? ZmGlyph.Check : ZmGlyph.Copy
        tooltip: root.copied ? root.view.copiedLabel : root.view.copyLabel
        onClicked: {
            Security.copy(-1, "command")
            root.copied = true
            resetTimer.restart()
        }
    }
    Timer {
        id: resetTimer
        interval: 2000
        onTriggered: root.copied = false
    }
}
