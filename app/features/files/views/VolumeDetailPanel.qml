import QtQuick
import ZmKit
import App

// The selected volume: its details, how full it is, its actions, what the last of them did
// and, when mounted, the drive speed test and the free-space wipe.
Flickable {
    id: root
    objectName: "diskUtility.detail"
    required property diskUtilityView view
    contentHeight: column.implicitHeight + 16
    clip: true
    // What a speed test ended with, its rates or why it did not run, is kept in view while the
    // card settles, until the user scrolls.
    readonly property string benchOutcome: view.benchHasResult ? "result" : view.benchErrorText
    property bool revealBench: false
    onBenchOutcomeChanged: {
        revealBench = benchOutcome !== ""
        if (revealBench) Qt.callLater(reveal, benchmark)
    }
    onMovementStarted: revealBench = false

    function reveal(item) {
        if (!item.visible) return
        const top = item.mapToItem(column, 0, 0).y
        const bottom = Math.min(top + item.height, contentHeight)
        if (bottom > contentY + height) contentY = Math.max(0, bottom - height)
        if (top < contentY) contentY = top
    }

    Column {
        id: column
        width: root.width
        spacing: 12
        AppCard {
            width: parent.width
            height: card.implicitHeight + 32
            Column {
                id: card
                width: parent.width
                spacing: 8
                Row {
                    spacing: 8
                    ZmIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: ZmGlyph.HardDrive
                        size: 18
                        color: Zm.theme.textSecondary
                    }
                    ZmLabel {
                        objectName: "diskUtility.volumeTitle"
                        text: root.view.volumeTitle
                        textStyle: Zm.theme.titleSmall
                        font.weight: Font.DemiBold
                        Accessible.role: Accessible.Heading
                    }
                }
                Repeater {
                    model: root.view.details
                    delegate: Row {
                        required property volumeDetailRow modelData
                        spacing: 8
                        // A long label takes a second line rather than being cut.
                        ZmLabel {
                            width: 120
                            text: modelData.label
                            textStyle: Zm.theme.bodyMedium
                            color: Zm.theme.textSecondary
                            wrapMode: Text.Wrap
                        }
                        // A value of any length (a UUID, a mount point) shows whole on hover.
                        TarvoElidedLabel {
                            width: card.width - 128
                            text: modelData.value
                            textStyle: Zm.theme.bodyMedium
                            font.weight: Font.Medium
                            elide: Text.ElideMiddle
                        }
                    }
                }
                VolumeUsageBar {
                    width: parent.width
                    visible: root.view.showUsage
                    view: root.view
                }
                ZmLabel {
                    objectName: "diskUtility.usageUnknown"
                    width: parent.width
                    visible: root.view.usageUnknownText !== ""
                    text: root.view.usageUnknownText
                    textStyle: Zm.theme.bodyMedium
                    color: Zm.theme.textSecondary
                    wrapMode: Text.Wrap
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    TarvoButton {
                        objectName: "diskUtility.unmount"
                        visible: root.view.showUnmount
                        enabled: !root.view.actionRunning
                        kind: "secondary"
                        text: root.view.unmountLabel
                        onClicked: Files.unmountSelected()
                    }
                    TarvoButton {
                        objectName: "diskUtility.mount"
                        visible: root.view.showMount
                        enabled: !root.view.actionRunning
                        kind: "secondary"
                        text: root.view.mountLabel
                        onClicked: Files.mountSelected()
                    }
                    TarvoButton {
                        objectName: "diskUtility.eject"
                        visible: root.view.showEject
                        enabled: !root.view.actionRunning
                        kind: "secondary"
                        text: root.view.ejectLabel
                        onClicked: Files.ejectSelected()
                    }
                }
                // While the host runs the action's tool.
                Row {
                    objectName: "diskUtility.actionRunning"
                    width: parent.width
                    spacing: 8
                    visible: root.view.actionRunning
                    TarvoSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        accessibleName: root.view.actionRunningText
                    }
                    ZmLabel {
                        width: parent.width - 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.view.actionRunningText
                        textStyle: Zm.theme.bodyMedium
                        color: Zm.theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
                AppAlert {
                    objectName: "diskUtility.error"
                    width: parent.width
                    visible: root.view.showError
                    tone: "error"
                    message: root.view.errorText
                    actions: [
                        TarvoButton {
                            kind: "text"
                            text: root.view.closeLabel
                            onClicked: Files.clearDiskError()
                        }
                    ]
                }
                AppAlert {
                    objectName: "diskUtility.notice"
                    width: parent.width
                    visible: root.view.showNotice
                    tone: "success"
                    message: root.view.noticeText
                    actions: [
                        TarvoButton {
                            kind: "text"
                            text: root.view.closeLabel
                            onClicked: Files.clearDiskError()
                        }
                    ]
                }
            }
        }
        BenchmarkSection {
            id: benchmark
            width: parent.width
            onHeightChanged: if (root.revealBench) Qt.callLater(root.reveal, benchmark)
            visible: root.view.showBenchmark
            view: root.view
        }
        WipeSection {
            width: parent.width
            visible: root.view.showWipe
            view: root.view
        }
    }
}
