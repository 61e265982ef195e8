import QtQuick
import ZmKit
import App

// One digest: its label, the digest as selectable text, the verdict mark on the compared
// row, and a copy button that shows a check for two seconds after copying.
Item {
    id: root
    objectName: "tools.checksum.digest." + row.label
    property digestRowView row
    property string copyTip: ""
    property string copiedTip: ""
    property bool copied: false
    signal copy()

    implicitHeight: Math.max(32, digest.implicitHeight + 8)

    ZmLabel {
        id: label
        width: 72
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.label
        textStyle: Zm.theme.labelMedium
        font.weight: Font.DemiBold
        color: Zm.theme.textSecondary
    }
    TextEdit {
        id: digest
        anchors.left: label.right
        anchors.right: mark.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        text: root.row.digest
        font.family: ZmFonts.mono
        font.pixelSize: 12
        color: Zm.theme.textPrimary
        selectionColor: Zm.theme.selectedOverlay
        Accessible.role: Accessible.StaticText
        Accessible.name: root.row.label + " " + root.row.digest
    }
    ZmIcon {
        id: mark
        objectName: "tools.checksum.verdict." + root.row.label
        anchors.right: copyButton.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: root.row.verdict !== 0
        width: visible ? 16 : 0
        glyph: root.row.verdict === 1 ? ZmGlyph.CheckCircle2 : ZmGlyph.CircleX
        size: 16
        color: root.row.verdict === 1 ? Zm.theme.statusGood : Zm.theme.statusCritical
    }
    TarvoIconButton {
        id: copyButton
        objectName: "tools.checksum.copy." + root.row.label
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: root.copied ? ZmGlyph.Check : ZmGlyph.Copy
        tooltip: root.copied ? root.copiedTip : root.copyTip
        onClicked: {
            root.copy()
            root.copied = true
            resetCopied.restart()
        }
    }
    Timer {
        id: resetCopied
        interval: 2000
        onTriggered: root.copied = false
    }
}
