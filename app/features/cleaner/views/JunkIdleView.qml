import QtQuick
import ZmKit
import App

// Before any result: the three scan depths, the scan panel and a line on the last clean.
Item {
    id: root
    objectName: "cleaner.junk.idle"
    readonly property junkIdleView view: Cleaner.idle

    TarvoChoiceRow {
        id: presets
        width: parent.width
        spacing: 12
        leastHeight: 100
        Repeater {
            model: root.view.presets
            delegate: TarvoChoice {
                required property scanPresetItem modelData
                required property int index
                objectName: "cleaner.junk.idle.preset." + index
                width: (presets.width - 24) / 3
                height: presets.tileHeight
                selected: modelData.selected
                semanticLabel: modelData.label
                onTapped: Cleaner.pickPreset(index)
                Column {
                    width: parent.width
                    spacing: 6
                    Row {
                        spacing: 8
                        ZmIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: modelData.icon
                            size: 16
                            color: Zm.theme.surfaces.inkMuted
                        }
                        ZmLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            textStyle: Zm.theme.titleSmall
                        }
                    }
                    ZmLabel {
                        width: parent.width
                        text: modelData.description
                        textStyle: Zm.theme.bodySmall
                        color: Zm.theme.surfaces.inkMuted
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
    AppCard {
        anchors.top: presets.bottom
        anchors.topMargin: 12
        anchors.bottom: foot.top
        anchors.bottomMargin: 12
        width: parent.width
        Flickable {
            id: flick
            anchors.fill: parent
            contentHeight: emptyState.height
            clip: true
            TarvoEmptyState {
                id: emptyState
                width: flick.width
                height: Math.max(implicitHeight, flick.height)
                objectName: "cleaner.junk.idle.panel"
                error: root.view.error
                icon: ZmGlyph.ScanLine
                title: root.view.scanTitle
                message: root.view.scanDescription
                actions: [
                    TarvoButton {
                        objectName: "cleaner.junk.scanButton"
                        kind: "filled"
                        icon: ZmGlyph.ScanLine
                        text: root.view.scanButton
                        onClicked: Cleaner.runScan()
                    }
                ]
            }
        }
    }
    JunkMonoLine {
        id: foot
        objectName: "cleaner.junk.idle.footLine"
        anchors.bottom: parent.bottom
        width: parent.width
        text: root.view.footLine
        // The categories this depth leaves out are named whole, over more lines if need be.
        maximumLineCount: 3
        wrapMode: Text.Wrap
    }
}
