import QtQuick
import ZmKit
import App

// The drive speed test of the selected volume: what it does and its start, the run with
// its cancel, and the four rates with a way back to the start.
AppCard {
    id: root
    objectName: "diskUtility.benchmark"
    required property diskUtilityView view
    readonly property bool showStart: !view.benchRunning && !view.benchHasResult
    height: column.implicitHeight + 32

    Column {
        id: column
        width: parent.width
        spacing: 10
        ZmLabel {
            text: root.view.benchTitle
            textStyle: Zm.theme.titleSmall
            Accessible.role: Accessible.Heading
        }
        ZmLabel {
            width: parent.width
            visible: root.showStart
            text: root.view.benchDescription
            textStyle: Zm.theme.bodyMedium
            wrapMode: Text.Wrap
        }
        AppAlert {
            objectName: "diskUtility.benchError"
            width: parent.width
            visible: root.showStart && root.view.benchErrorText !== ""
            tone: "error"
            message: root.view.benchErrorText
        }
        TarvoButton {
            objectName: "diskUtility.benchStart"
            visible: root.showStart
            kind: "secondary"
            text: root.view.benchStartLabel
            onClicked: Files.benchmarkSelected()
        }
        Column {
            objectName: "diskUtility.benchRunning"
            visible: root.view.benchRunning
            width: parent.width
            spacing: 10
            TarvoProgressBar { width: parent.width }
            ZmLabel {
                text: root.view.benchRunningText
                textStyle: Zm.theme.bodyMedium
            }
            TarvoButton {
                objectName: "diskUtility.benchCancel"
                kind: "secondary"
                text: root.view.cancelLabel
                onClicked: Files.cancelBenchmark()
            }
        }
        Column {
            objectName: "diskUtility.benchResult"
            visible: root.view.benchHasResult
            width: parent.width
            spacing: 8
            Repeater {
                model: root.view.benchRows
                delegate: Item {
                    required property volumeDetailRow modelData
                    width: parent.width
                    height: Math.max(label.implicitHeight, value.implicitHeight)
                    ZmLabel {
                        id: label
                        anchors.left: parent.left
                        anchors.right: value.left
                        anchors.rightMargin: 8
                        text: modelData.label
                        textStyle: Zm.theme.bodyMedium
                        elide: Text.ElideRight
                    }
                    ZmLabel {
                        id: value
                        anchors.right: parent.right
                        text: modelData.value
                        textStyle: Zm.theme.bodyMedium
                        font.weight: Font.DemiBold
                    }
                }
            }
            AppAlert {
                objectName: "diskUtility.benchCachedNote"
                width: parent.width
                visible: root.view.benchCachedNote !== ""
                tone: "warning"
                message: root.view.benchCachedNote
            }
            TarvoButton {
                objectName: "diskUtility.benchRunAgain"
                kind: "secondary"
                text: root.view.benchRunAgainLabel
                onClicked: Files.resetBenchmark()
            }
        }
    }
}
