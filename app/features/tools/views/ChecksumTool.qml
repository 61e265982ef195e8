import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The checksum verifier: the file bar, then by state the idle note, the spinner, the
// error or the four digests with the expected-hash field.
Item {
    id: root
    objectName: "tools.checksum"
    readonly property var tool: Tools.checksum
    readonly property checksumToolView view: tool ? tool.view : emptyView
    property checksumToolView emptyView

    FileBar {
        id: bar
        width: parent.width
        bar: root.view.fileBar
        onChoose: root.tool.pickFile()
        onCleared: {
            compare.text = ""
            root.tool.clear()
        }
    }
    TarvoEmptyState {
        objectName: "tools.checksum.idle"
        visible: root.view.body === "idle"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        icon: ZmGlyph.Tag
        title: root.view.idleTitle
        message: root.view.idleHint
    }
    ToolBusyView {
        objectName: "tools.checksum.computing"
        visible: root.view.body === "computing"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        text: root.view.computing
    }
    TarvoEmptyState {
        objectName: "tools.checksum.error"
        visible: root.view.body === "error"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        error: true
        message: root.view.errorText
    }
    Flickable {
        id: results
        objectName: "tools.checksum.results"
        visible: root.view.body === "done"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZmScrollBar {}

        Column {
            id: column
            x: 20
            y: 16
            width: results.width - 40
            spacing: 10
            ZmLabel {
                text: root.view.completed
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
            }
            Repeater {
                model: root.view.digests
                delegate: DigestRow {
                    required property digestRowView modelData
                    required property int index
                    width: column.width
                    row: modelData
                    copyTip: root.view.copyTip
                    copiedTip: root.view.copiedTip
                    onCopy: root.tool.copyDigest(index)
                }
            }
            Item { width: 1; height: 6 }
            ZmLabel {
                text: root.view.verifyTitle
                textStyle: Zm.theme.titleSmall
                Accessible.role: Accessible.Heading
            }
            ZmLabel {
                width: parent.width
                text: root.view.verifyHint
                textStyle: Zm.theme.bodySmall
                color: Zm.theme.textSecondary
                wrapMode: Text.Wrap
            }
            Row {
                width: parent.width
                spacing: 10
                TarvoTextField {
                    id: compare
                    objectName: "tools.checksum.compare"
                    width: parent.width - (badge.visible ? badge.width + 10 : 0)
                    placeholderText: root.view.pasteHint
                    font.family: ZmFonts.mono
                    Accessible.name: root.view.pasteHint
                    onTextChanged: if (root.tool) root.tool.setCompareHash(text)
                }
                AppBadge {
                    id: badge
                    objectName: "tools.checksum.badge"
                    anchors.verticalCenter: compare.verticalCenter
                    visible: root.view.badge !== ""
                    label: root.view.badge
                    tone: root.view.badgeTone
                }
            }
        }
    }
}
