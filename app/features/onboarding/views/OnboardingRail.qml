import QtQuick
import ZmKit
import App

// The five steps on a line: a dot for a finished step, a ring for the current one, a small
// dimmed glyph for a step ahead, each with its label; the connectors before the current
// step take the accent. Read out as the current step's label. Where the labels of every
// step do not fit the width, only the current step keeps its label.
Item {
    id: root
    objectName: "onboarding.rail"
    property var steps: []
    property string semantics: ""
    readonly property color accent: Zm.theme.primaryColor
    readonly property color dim: Zm.theme.textHint
    readonly property bool compact: measure.implicitWidth > width

    implicitHeight: 24
    clip: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: semantics

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.steps
            delegate: Row {
                required property railStep modelData
                required property int index
                spacing: 8
                Rectangle {
                    visible: index > 0
                    width: 20
                    height: 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: modelData.done || modelData.current ? root.accent : root.dim
                }
                Item {
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        visible: modelData.done || modelData.current
                        anchors.centerIn: parent
                        width: modelData.current ? 22 : 12
                        height: width
                        radius: width / 2
                        color: root.accent
                    }
                    Rectangle {
                        visible: modelData.current
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 9
                        color: Zm.theme.baseColor
                    }
                    Rectangle {
                        visible: modelData.current
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        radius: 6
                        color: root.accent
                    }
                    ZmIcon {
                        visible: !modelData.done && !modelData.current
                        anchors.centerIn: parent
                        glyph: ZmGlyph.Circle
                        size: 12
                        color: root.dim
                    }
                }
                ZmLabel {
                    objectName: "onboarding.rail.label." + index
                    visible: !root.compact || modelData.current
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    color: modelData.current ? root.accent : root.dim
                    Accessible.ignored: true
                }
            }
        }
    }
    // The rail with every label, laid out unseen: its width says whether all labels fit.
    Row {
        id: measure
        opacity: 0
        spacing: row.spacing
        Repeater {
            model: root.steps
            delegate: Row {
                required property railStep modelData
                required property int index
                spacing: 8
                Item { visible: index > 0; width: 20; height: 1 }
                Item { width: 22; height: 1 }
                ZmLabel {
                    text: modelData.label
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    Accessible.ignored: true
                }
            }
        }
    }
}
